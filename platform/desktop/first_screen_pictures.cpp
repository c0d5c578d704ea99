#include "platform/desktop/first_screen_pictures.h"

#include <set>

namespace quorp {

namespace {

// Every packaged picture's name starts so.
constexpr std::string_view kPicturePrefix = "streamingAssetsPath/";

void Add(const std::string& picture, std::vector<std::string>& pictures, std::set<std::string>& seen) {
    if (!picture.empty() && seen.insert(picture).second) pictures.push_back(picture);
}

// The pictures of the elements, shown or hidden (a screen's Start may show a hidden one), and those
// its components hold to put on an element (a locked mode's picture).
void AddPictures(const Template& layout, std::vector<std::string>& pictures, std::set<std::string>& seen) {
    for (const ElementSpec& element : layout.elements()) {
        if (element.image) Add(element.image->picture, pictures, seen);
    }
    for (const ElementSpec& element : layout.elements()) {
        for (const ComponentSpec& component : element.components) {
            for (const auto& [field, value] : component.values) {
                if (value.starts_with(kPicturePrefix) && value.find(' ') == std::string::npos)
                    Add(value, pictures, seen);
            }
        }
    }
}

}  // namespace

std::vector<std::string> FirstScreenPictures(TemplateLibrary& templates,
                                             const std::vector<std::string>& firstLayouts) {
    std::vector<std::string> pictures;
    std::set<std::string> seen;
    for (const std::string& name : firstLayouts) {
        Result<const Template*> first = templates.Load(name);
        if (!first) continue;
        AddPictures(**first, pictures, seen);
        for (const ElementSpec& element : (*first)->elements()) {
            for (const ComponentSpec& component : element.components) {
                for (const auto& [field, opened] : component.templateBindings) {
                    if (Result<const Template*> layout = templates.Load(opened))
                        AddPictures(**layout, pictures, seen);
                }
            }
        }
    }
    return pictures;
}

}  // namespace quorp
