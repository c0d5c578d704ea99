#pragma once
// The word table applied to the candidate pictures: only pictures with a kept row ship, with the
// row's answers; the rest are counted by why they are left out.
#include <map>
#include <string>
#include <vector>

#include "core/result.h"
#include "tools/pack/picture_candidate.h"
#include "tools/pack/word_table.h"

namespace quorp {

struct ReviewedPictures {
    std::vector<PictureCandidate> kept;   // in table order, with the table's answers and groups
    std::map<std::string, int> excluded;  // by reason
    int not_reviewed = 0;                 // candidates the table has no row for
};

// A row whose id is no candidate fails, naming its place.
Result<ReviewedPictures> ApplyWordTable(const std::vector<PictureCandidate>& candidates,
                                        const WordTable& table);

// Table rows for level makers to start from: the candidates without a row (every candidate with
// `all`), each with its automatic answers (empty columns where they do not clean).
std::string CandidateRows(const std::vector<PictureCandidate>& candidates, const WordTable& table, bool all);

}  // namespace quorp
