#pragma once
// An SVG file taken apart at its top level: the root tag, what every part needs (defs,
// styles) and each top-level element on its own, so each can be drawn alone as a document
// of the same size.
#include <string>
#include <vector>

namespace smile {

class SvgDocument {
public:
    struct Element {
        std::string name;  // "path", "g", …
        std::string id;    // its id attribute, "" without one
        std::string text;  // the element as written
    };

    // Throws ContentError naming `file` when the text is not an SVG document it can split.
    static SvgDocument Parse(const std::string& text, const std::string& file);

    // A document of the root tag and the shared parts holding only `body`.
    std::string With(const std::string& body) const;

    std::vector<Element> elements;

private:
    std::string rootTag_, shared_;
};

}  // namespace smile
