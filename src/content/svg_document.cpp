/*
 * Splits SVG text in one forward pass without building a tree. Scanner holds the cursor, and Parse
 * steps it past the prolog, the root tag and each top-level element, cutting out the text between
 * two cursor positions. Nested elements are only counted, to find where their parent ends. With
 * then joins the saved root tag and shared parts around any body. Broken input ends in a
 * ContentError that gives the character position.
 */
#include "content/svg_document.h"

#include <cctype>

#include "content/content_error.h"

namespace smile {

namespace {

class Scanner {
public:
    // Keeps references, so both strings must outlive the scanner.
    Scanner(const std::string& text, const std::string& file) : s_(text), file_(file) {}

    [[noreturn]] void Fail(const std::string& reason) const {
        throw ContentError(file_, "", reason + " (at character " + std::to_string(at_) + ")");
    }
    bool Done() const { return at_ >= s_.size(); }
    std::size_t at() const { return at_; }
    // Close to the end of the text a prefix longer than what remains simply does not match.
    bool Next(const char* prefix) const { return s_.compare(at_, std::char_traits<char>::length(prefix), prefix) == 0; }
    void SkipSpace() {
        while (!Done() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
    }
    void SkipPast(const char* end) {
        const std::size_t p = s_.find(end, at_);
        if (p == std::string::npos) Fail(std::string("\"") + end + "\" is missing");
        at_ = p + std::char_traits<char>::length(end);
    }
    // Comments, processing instructions and doctype lines between elements.
    bool SkipMarkup() {
        // Tested before the shorter "<!", which would otherwise end a comment at the first '>'
        // inside it.
        if (Next("<!--")) return SkipPast("-->"), true;
        if (Next("<?")) return SkipPast("?>"), true;
        if (Next("<!")) return SkipPast(">"), true;
        return false;
    }
    void SkipText() {
        while (!Done() && s_[at_] != '<') ++at_;
    }
    // Past the tag that starts here, quotes respected; true when it closes itself.
    bool Tag() {
        // Holds the quote character that is open, or 0 outside quotes, so the '>' in t="x>y" does
        // not end the tag.
        char quote = 0;
        for (++at_; !Done(); ++at_) {
            const char c = s_[at_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                ++at_;
                // The cursor is already past the '>', so two back is the character before it: the
                // '/' in <g/>.
                return s_[at_ - 2] == '/';
            }
        }
        Fail("a tag is not closed");
    }
    // Reads ahead without moving the cursor, which must be on a '<'. At a closing tag the result
    // is empty.
    std::string Name() const {
        std::size_t e = at_ + 1;
        while (e < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[e])) || s_[e] == ':' || s_[e] == '-')) ++e;
        return s_.substr(at_ + 1, e - at_ - 1);
    }
    // Past the element that starts here, its children included.
    void Element() {
        // Depth counts the elements still open. For <g><path/></g> it starts at 1, stays 1 after
        // the self-closing path and reaches 0 at </g>; an element that closes itself skips the
        // loop.
        int depth = Tag() ? 0 : 1;
        while (depth > 0) {
            SkipText();
            if (Done()) Fail("an element is not closed");
            if (SkipMarkup()) continue;
            // Checked before Tag, which would count a closing tag as one more open element.
            if (Next("</")) {
                SkipPast(">");
                --depth;
            } else if (!Tag()) {
                ++depth;
            }
        }
    }
    std::string Slice(std::size_t from) const { return s_.substr(from, at_ - from); }

private:
    const std::string& s_;
    const std::string& file_;
    std::size_t at_ = 0;
};

std::string Attribute(const std::string& tagText, const std::string& name) {
    for (std::size_t p = tagText.find(name + "="); p != std::string::npos; p = tagText.find(name + "=", p + 1)) {
        // Needs white space in front, so a search for id does not stop at data-id.
        if (p > 0 && !std::isspace(static_cast<unsigned char>(tagText[p - 1]))) continue;
        const std::size_t q = p + name.size() + 1;
        if (q >= tagText.size()) break;
        // The value runs to the next quote of the same kind. In <g id="a"> the name is at 3, the
        // quote at 3 + 2 + 1 = 6 and the value at 7.
        const char quote = tagText[q];
        const std::size_t end = tagText.find(quote, q + 1);
        if (end == std::string::npos) break;
        return tagText.substr(q + 1, end - q - 1);
    }
    return "";
}

// Shared elements are repeated in each document With makes; ignored ones are dropped.
bool Shared(const std::string& name) { return name == "defs" || name == "style"; }
bool Ignored(const std::string& name) { return name == "title" || name == "desc" || name == "metadata"; }

}  // namespace

SvgDocument SvgDocument::Parse(const std::string& text, const std::string& file) {
    Scanner in(text, file);
    SvgDocument doc;
    for (;;) {
        in.SkipText();
        if (in.Done()) in.Fail("no <svg> element");
        if (in.SkipMarkup()) continue;
        break;
    }
    if (in.Name() != "svg") in.Fail("the document must start with an <svg> element, not <" + in.Name() + ">");
    const std::size_t rootStart = in.at();
    if (in.Tag()) in.Fail("the <svg> element is empty");
    // Only the opening tag, attributes included, which is why With has to add the closing one.
    doc.rootTag_ = in.Slice(rootStart);
    for (;;) {
        in.SkipText();
        if (in.Done()) in.Fail("</svg> is missing");
        if (in.SkipMarkup()) continue;
        // Element consumes its own closing tags, so one met here belongs to the root. Text after
        // it is not read.
        if (in.Next("</")) break;
        const std::size_t start = in.at();
        const std::string name = in.Name();
        in.Element();
        // The id is looked up only as far as the first '>', so a child's id is not taken for the
        // element's own.
        const std::string element = in.Slice(start);
        if (Shared(name))
            doc.shared_ += element;
        else if (!Ignored(name))
            doc.elements.push_back({name, Attribute(element.substr(0, element.find('>')), "id"), element});
    }
    return doc;
}

std::string SvgDocument::With(const std::string& body) const { return rootTag_ + shared_ + body + "</svg>"; }

}  // namespace smile
