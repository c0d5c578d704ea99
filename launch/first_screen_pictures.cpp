/*
 * Lists the pictures of the first template, then those of the templates its components are bound
 * to, one level deep and without repeats. A template that fails to load adds nothing.
 */
#include "launch/first_screen_pictures.h"

#include <set>

namespace quorp {

namespace {

// The pictures of the elements that are active with all their parents.
void AddPictures(const Template& layout, std::vector<std::string>& pictures, std::set<std::string>& seen) {
    const std::vector<ElementSpec>& elements = layout.elements();
    std::vector<bool> shown(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const ElementSpec& element = elements[i];
        // Needs each parent listed before its children: shown[parent] must already be worked out.
        // A negative parent marks a top element.
        shown[i] = element.active && (element.parent < 0 || shown[static_cast<std::size_t>(element.parent)]);
        if (shown[i] && element.image && !element.image->picture.empty() &&
            seen.insert(element.image->picture).second)
            pictures.push_back(element.image->picture);
    }
}

}  // namespace

std::vector<std::string> FirstScreenPictures(TemplateLibrary& templates, std::string_view firstTemplate) {
    std::vector<std::string> pictures;
    std::set<std::string> seen;
    Result<const Template*> first = templates.Load(firstTemplate);
    if (!first) return pictures;
    AddPictures(**first, pictures, seen);
    // Goes through hidden elements too, whose bindings count even though their own pictures do
    // not.
    for (const ElementSpec& element : (*first)->elements()) {
        for (const ComponentSpec& component : element.components) {
            for (const auto& [field, opened] : component.templateBindings) {
                if (Result<const Template*> layout = templates.Load(opened))
                    AddPictures(**layout, pictures, seen);
            }
        }
    }
    return pictures;
}

}  // namespace quorp
