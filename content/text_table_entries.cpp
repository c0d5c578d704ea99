/*
 * Parses one XML text table with pugixml and walks its tree recursively, collecting key, value and
 * line from named string elements directly under a resources element. Entries and problems go into
 * vectors shared by the whole walk, so a nameless string is reported while the rest is still read;
 * malformed XML gives one problem and no entries.
 */
#include "content/text_table_entries.h"

#include <pugixml.hpp>

#include "platform/formats.h"

namespace quorp {
namespace {

// Recurses in document order, so "a<b>c</b>d" gives "acd"; comments inside the element add
// nothing.
void AppendTextBelow(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            AppendTextBelow(child, out);
    }
}

// Visits every element in document order; the <string> children of a <resources> are entries.
void ReadEntriesBelow(pugi::xml_node node, std::string_view text, const std::string& file,
                      std::vector<TableEntry>& entries, std::vector<PackProblem>& problems) {
    const bool in_resources = std::string_view(node.name()) == "resources";
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (in_resources && std::string_view(child.name()) == "string") {
            // The offset counts from the start of the parsed buffer, so `text` must be the same
            // text that load_buffer was given.
            const int line = LineOfOffset(text, child.offset_debug());
            pugi::xml_attribute name = child.attribute("name");
            if (name) {
                TableEntry entry{name.value(), "", line};
                AppendTextBelow(child, entry.value);
                entries.push_back(std::move(entry));
            } else {
                problems.push_back({file, line, "", "<string> without a name"});
            }
        }
        // Goes below entries too, so a nested resources element is still found.
        ReadEntriesBelow(child, text, file, entries, problems);
    }
}

}  // namespace

std::vector<TableEntry> ReadTableEntries(std::string_view text, const std::string& file,
                                         std::vector<PackProblem>& problems) {
    std::vector<TableEntry> entries;
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        problems.push_back({file, LineOfOffset(text, parsed.offset), "", parsed.description()});
        return entries;
    }
    ReadEntriesBelow(document, text, file, entries, problems);
    return entries;
}

}  // namespace quorp
