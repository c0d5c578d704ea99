#include "game/model/load_xml.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/packaging_error.h"
#include "services/storage.h"

namespace quorp {
namespace {

// The tables by resource name; it counts what the game reads.
class TableResources : public Resources {
  public:
    std::map<std::string, std::string> files;
    mutable std::map<std::string, int> reads;
    Result<Bytes> Load(const std::string& name) const override {
        ++reads[name];
        auto found = files.find(name);
        if (found == files.end()) return Fail("not found");
        return Bytes(found->second.begin(), found->second.end());
    }
    bool Exists(const std::string& name) const override { return files.contains(name); }
};

std::string Table(const std::string& back) {
    return "<resources><string name=\"Retour\">" + back + "</string></resources>";
}

// A start reads only the player's language; a broken table of another one is met, with its file
// and line, when the game first looks a text up in it, and each table is read once.
TEST(LoadXml, EachTableIsReadAtItsFirstLookupOnly) {
    TableResources resources;
    resources.files = {{"pack/text/fr", Table("Retour")},
                       {"pack/text/en", Table("Back")},
                       {"pack/text/de", "<resources><string name=\"Retour\">Zur"}};
    LoadXml texts;
    texts.Load(resources);
    EXPECT_TRUE(resources.reads.empty());
    EXPECT_EQ(texts.ReadXmlText("Retour", 1), "Back");
    EXPECT_EQ(texts.ReadXmlText("Retour", 1), "Back");
    EXPECT_EQ(texts.ReadXmlText("nothing", 1), "");
    EXPECT_EQ(resources.reads, (std::map<std::string, int>{{"pack/text/en", 1}}));
    EXPECT_EQ(texts.ReadXmlText("Retour", 0), "Retour");
    EXPECT_EQ(texts.ReadXmlText("Retour", 6), "");
    EXPECT_EQ(texts.ReadXmlText("Retour", -1), "");
    try {
        texts.ReadXmlText("Retour", 2);
        FAIL() << "a broken table was read";
    } catch (const PackagingError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("pack/text/de.xml", 0), 0u) << error.what();
    }
    try {
        texts.ReadXmlText("Retour", 3);
        FAIL() << "a missing table was read";
    } catch (const PackagingError& error) {
        EXPECT_EQ(std::string(error.what()), "pack/text/es.xml: not found");
    }
}

}  // namespace
}  // namespace quorp
