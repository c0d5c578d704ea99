/*
 * Reads texts by key from the <string name="..."> children of <resources> elements in an XML
 * document, and puts numbers into such texts. The table and the one-off lookup share one walk over
 * the entries, so both let the last entry of a repeated key win, give an empty string for an
 * unknown key, and fail as a whole on a nameless entry.
 */
#include "text/text_table.h"

#include <pugixml.hpp>

#include "platform/formats.h"

namespace quorp {
namespace {

// Joins text and CDATA at any depth in document order, dropping the tags: a<b>c</b>d gives "acd".
void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendText(child, out);
        }
    }
}

// Calls `visit(key, value)` for every entry in lookup order; fails on a <string> without a name.
template <class Visit>
Status VisitEntries(std::string_view xml, const std::string& file, Visit visit) {
    pugi::xml_document document;
    if (Status parsed = ParseXml(document, xml, file); !parsed) return parsed;
    Status status = Ok{};
    auto visitResources = [&](pugi::xml_node resources) {
        for (pugi::xml_node child : resources.children()) {
            if (child.type() != pugi::node_element || std::string_view(child.name()) != "string") continue;
            pugi::xml_attribute name = child.attribute("name");
            if (!name) {
                status = Fail(file + ":" + std::to_string(LineOfOffset(xml, child.offset_debug())) +
                              ": a <string> without a name");
                // False ends the whole traversal, so the first fault is the one reported.
                return false;
            }
            std::string value;
            AppendText(child, value);
            visit(std::string_view(name.value()), std::move(value));
        }
        return true;
    };
    // Every <resources> element at any depth, in document order (pre-order).
    struct Walker : pugi::xml_tree_walker {
        // A local struct can't use the function's local variables, so the lambda is handed in by
        // reference.
        decltype(visitResources)& onResources;
        explicit Walker(decltype(visitResources)& f) : onResources(f) {}
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element && std::string_view(node.name()) == "resources") {
                return onResources(node);
            }
            return true;
        }
    } walker(visitResources);
    document.traverse(walker);
    return status;
}

}  // namespace

Result<TextTable> TextTable::Parse(std::string_view xml, const std::string& file) {
    TextTable table;
    Status status = VisitEntries(xml, file, [&](std::string_view key, std::string value) {
        // Overwrites an earlier entry of the same key; plain insertion would keep the first and
        // disagree with LookupByParsing.
        table.values_.insert_or_assign(std::string(key), std::move(value));
    });
    if (!status) return status.error();
    return table;
}

std::string TextTable::Lookup(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

Result<std::string> LookupByParsing(std::string_view xml, std::string_view key, const std::string& file) {
    std::string result;
    Status status = VisitEntries(xml, file, [&](std::string_view entryKey, std::string value) {
        // Reading goes on after a match, since a later entry may replace it or turn out faulty.
        if (entryKey == key) result = std::move(value);
    });
    if (!status) return status.error();
    return result;
}

std::string ReplaceToken(std::string text, std::string_view token, int value) {
    // An empty token is found at every position, so the loop would never end.
    if (token.empty()) return text;
    const std::string replacement = std::to_string(value);
    // Resumes after the inserted number, so its digits are not searched again: token "1" with
    // value 11 turns "a1" into "a11" and stops.
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + replacement.size())) {
        text.replace(at, token.size(), replacement);
    }
    return text;
}

}  // namespace quorp
