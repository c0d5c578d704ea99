/*
 * Joins candidates and word table by picture id, in two directions: one function builds the list
 * of reviewed pictures, the other prints candidates as rows for people to fill in.
 */
#include "tools/pack/word_review.h"

#include <unordered_map>
#include <unordered_set>

namespace quorp {

Result<ReviewedPictures> ApplyWordTable(const std::vector<PictureCandidate>& candidates,
                                        const WordTable& table) {
    // The map points into `candidates`, which must stay unchanged while it is used.
    std::unordered_map<std::string, const PictureCandidate*> by_id;
    for (const PictureCandidate& candidate : candidates) by_id.emplace(candidate.id, &candidate);
    ReviewedPictures reviewed;
    for (const ExcludedRow& row : table.excluded) {
        if (!by_id.contains(row.id)) return Fail(row.place + ": " + row.id + " is no candidate picture");
        ++reviewed.excluded[row.reason];
    }
    for (const KeptRow& row : table.kept) {
        auto found = by_id.find(row.id);
        if (found == by_id.end()) return Fail(row.place + ": " + row.id + " is no candidate picture");
        // Works on a copy: file, credit and frequency stay the candidate's, while answers and
        // group are replaced by the row's.
        PictureCandidate picture = *found->second;
        picture.answers = row.answers;
        picture.group = row.group;
        reviewed.kept.push_back(std::move(picture));
    }
    // Right only if no id has two rows, since each row above matched a candidate: 10 candidates
    // with 6 kept and 3 excluded leave 1.
    reviewed.not_reviewed = static_cast<int>(candidates.size() - table.kept.size() - table.excluded.size());
    return reviewed;
}

std::string CandidateRows(const std::vector<PictureCandidate>& candidates, const WordTable& table, bool all) {
    std::unordered_set<std::string> reviewed;
    for (const KeptRow& row : table.kept) reviewed.insert(row.id);
    for (const ExcludedRow& row : table.excluded) reviewed.insert(row.id);
    std::string rows;
    for (const PictureCandidate& candidate : candidates) {
        if (!all && reviewed.contains(candidate.id)) continue;
        rows += candidate.id;
        // The tab comes before each answer, so an empty one still holds its column.
        for (const std::string& answer : candidate.answers) rows += "\t" + answer;
        rows += "\n";
    }
    return rows;
}

}  // namespace quorp
