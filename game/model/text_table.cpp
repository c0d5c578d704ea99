#include "game/model/text_table.h"

#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <vector>

#include "core/formats.h"

namespace quorp {
namespace {

// Levels of elements a table may nest, the document's own element counting as the first: values
// are gathered by recursion, so hostile depth is refused up front.
constexpr int kDeepestNesting = 32;

// The first element nested deeper than kDeepestNesting (pugixml walks the tree without recursion).
std::optional<XmlFault> TooDeep(pugi::xml_document& document, std::string_view xml) {
    struct Walker : pugi::xml_tree_walker {
        pugi::xml_node found;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_element || depth() < kDeepestNesting) return true;
            found = node;
            return false;
        }
    } walker;
    document.traverse(walker);
    if (!walker.found) return std::nullopt;
    return XmlFault{LineOfOffset(xml, walker.found.offset_debug()),
                    "elements nest deeper than " + std::to_string(kDeepestNesting) + " levels"};
}

// The line of an offset in a text, by a binary search over its newlines: counting them from the
// start for each entry would make a table of a thousand entries cost a million steps.
class LineFinder {
  public:
    explicit LineFinder(std::string_view text) : size_(std::ssize(text)) {
        for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
            newlines_.push_back(static_cast<std::ptrdiff_t>(at));
    }
    // As LineOfOffset: 1 + the newlines before `offset`.
    int LineOf(std::ptrdiff_t offset) const {
        const std::ptrdiff_t end = std::clamp<std::ptrdiff_t>(offset, 0, size_);
        return 1 + static_cast<int>(std::lower_bound(newlines_.begin(), newlines_.end(), end) -
                                    newlines_.begin());
    }

  private:
    std::ptrdiff_t size_;
    std::vector<std::ptrdiff_t> newlines_;
};

void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendText(child, out);
        }
    }
}

// Every entry in lookup order; fails, naming `file` and the line, on a malformed document or a
// <string> without a name: the game never runs on such a table.
Status VisitNamedEntries(std::string_view xml, const std::string& file,
                         const std::function<void(std::string&& key, std::string&& value)>& visit) {
    std::optional<int> nameless;
    const std::optional<XmlFault> fault = VisitTextEntries(xml, [&](TextEntry&& entry) {
        if (!entry.named) {
            if (!nameless) nameless = entry.line;
        } else if (!nameless) {
            visit(std::move(entry.key), std::move(entry.value));
        }
    });
    if (fault) return Fail(file + ":" + std::to_string(fault->line) + ": " + fault->description);
    if (nameless) return Fail(file + ":" + std::to_string(*nameless) + ": a <string> without a name");
    return Ok{};
}

}  // namespace

std::optional<XmlFault> VisitTextEntries(std::string_view xml,
                                         const std::function<void(TextEntry&&)>& visit) {
    pugi::xml_document document;
    if (std::optional<XmlFault> fault = ParseXmlDocument(document, xml)) return fault;
    if (std::optional<XmlFault> fault = TooDeep(document, xml)) return fault;
    // Every <resources> element at any depth in document order (pre-order), each with its direct
    // <string> children.
    struct Walker : pugi::xml_tree_walker {
        LineFinder lines;
        const std::function<void(TextEntry&&)>& visit;
        Walker(std::string_view x, const std::function<void(TextEntry&&)>& v) : lines(x), visit(v) {}
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_element || std::string_view(node.name()) != "resources")
                return true;
            for (pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element || std::string_view(child.name()) != "string")
                    continue;
                TextEntry entry;
                entry.line = lines.LineOf(child.offset_debug());
                pugi::xml_attribute name = child.attribute("name");
                entry.named = static_cast<bool>(name);
                entry.key = name.value();
                AppendText(child, entry.value);
                visit(std::move(entry));
            }
            return true;
        }
    } walker(xml, visit);
    document.traverse(walker);
    return std::nullopt;
}

Result<TextTable> TextTable::Parse(std::string_view xml, const std::string& file) {
    std::map<std::string, std::string> values;
    Status status = VisitNamedEntries(xml, file, [&](std::string&& key, std::string&& value) {
        values.insert_or_assign(std::move(key), std::move(value));
    });
    if (!status) return status.error();
    TextTable table;
    table.texts_.reserve(values.size());
    for (auto& [key, value] : values) table.texts_.push_back({key, std::move(value)});
    // At most half the slots taken, so that probes stay short.
    table.slots_.assign(std::bit_ceil(2 * table.texts_.size() + 1), kNoText);
    for (std::size_t i = 0; i < table.texts_.size(); ++i) {
        std::size_t slot = table.SlotOf(table.texts_[i].key);
        while (table.slots_[slot] != kNoText) slot = (slot + 1) & (table.slots_.size() - 1);
        table.slots_[slot] = static_cast<std::uint32_t>(i);
    }
    return table;
}

std::size_t TextTable::SlotOf(std::string_view key) const {
    // Up to eight bytes from each end of the key (all of a short one), mixed with its length.
    std::uint64_t head = 0, tail = 0;
    if (!key.empty()) {
        const std::size_t part = std::min<std::size_t>(key.size(), 8);
        std::memcpy(&head, key.data(), part);
        std::memcpy(&tail, key.data() + key.size() - part, part);
    }
    std::uint64_t hash = (head * 0x9e3779b97f4a7c15u) ^ (tail * 0xc2b2ae3d27d4eb4fu) ^ key.size();
    hash ^= hash >> 32;
    return static_cast<std::size_t>(hash) & (slots_.size() - 1);
}

const std::string& TextTable::Lookup(std::string_view key) const {
    static const std::string kNone;
    if (slots_.empty()) return kNone;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (slots_.size() - 1)) {
        const std::uint32_t at = slots_[slot];
        if (at == kNoText) return kNone;
        if (texts_[at].key == key) return texts_[at].value;
    }
}

Result<std::string> LookupByParsing(std::string_view xml, std::string_view key, const std::string& file) {
    std::string result;
    Status status = VisitNamedEntries(xml, file, [&](std::string&& entryKey, std::string&& value) {
        if (entryKey == key) result = std::move(value);
    });
    if (!status) return status.error();
    return result;
}

std::string ReplaceToken(std::string text, std::string_view token, int value) {
    if (token.empty()) return text;
    const std::string replacement = std::to_string(value);
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + replacement.size())) {
        text.replace(at, token.size(), replacement);
    }
    return text;
}

}  // namespace quorp
