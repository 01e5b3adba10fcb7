/*
 * Loads the SVG files of a content folder and lists the frames they declare, sorted by name. The
 * palette is read first, because the scopes that expand the other drawings look up colours in it.
 * Each other file is parsed, has its ids indexed for findPart, and is then walked from the root,
 * multiplying elements by their loops until frames are reached. Frames and parts hold pugixml
 * nodes, which are mere handles into the documents in sources_, so those documents must stay alive
 * and in place as long as the nodes are used.
 */
#include "art/Library.h"

#include <algorithm>

#include "core/Strings.h"

namespace bake {
namespace {

constexpr int longestSide = 4096;

/// A frame takes what it does not say itself from the elements around it.
std::string inherited(pugi::xml_node element, const char* attribute, const Scope& scope) {
    // The nearest element that has the attribute wins, even with an empty value, so a frame can
    // cancel what it would inherit. The text is filled in the frame's scope, so an outer attribute
    // may use variables of inner loops. Past the root the node is null and the result is empty.
    while (element && !element.attribute(attribute)) {
        element = element.parent();
    }
    return scope.fill(element.attribute(attribute).value());
}

std::pair<double, double> toPair(const std::string& text, const std::string& what) {
    const auto numbers = split(text);
    if (numbers.size() != 2) throw Error("a frame's " + what + " must be two numbers");
    return {toNumber(numbers[0]), toNumber(numbers[1])};
}

// Refuses absolute names and any that contain "..". An empty name stays empty, since that is how a
// frame without a silhouette is recognised.
std::string toFileName(const std::string& name) {
    if (name.starts_with('/') || name.find("..") != name.npos) throw Error("\"" + name + "\" leaves the package");
    return name.empty() || name.ends_with(".png") ? name : name + ".png";
}

}  // namespace

std::vector<Scope> scopesOf(pugi::xml_node element, const Scope& outer, bool setsTime) {
    // The order matters: `let` may use the loop's variables, and `if` may use both. The condition
    // is tested for each round, so some or all of them may drop out.
    std::vector<Scope> scopes = outer.rounds(element.attribute("for").value(), setsTime);
    for (Scope& scope : scopes) {
        scope.assign(element.attribute("let").value());
    }
    if (const auto condition = element.attribute("if")) {
        std::erase_if(scopes, [&](const Scope& scope) { return !scope.holds(condition.value()); });
    }
    return scopes;
}

Library::Library(const Path& content) : captions_(content / "captions") {
    const Path paletteFile = content / "art" / "palette.svg";
    readPalette(load(paletteFile));
    for (const Path& path : findFiles(content / "art", ".svg")) {
        // The search finds the palette too, which is already loaded and whose swatches are not
        // parts.
        if (path == paletteFile) continue;
        const pugi::xml_node root = load(path);
        indexParts(root);
        collectFrames(root, Scope(palette_));
    }
    std::ranges::sort(frames_, {}, &Frame::name);
}

pugi::xml_node Library::load(const Path& path) {
    // A deque does not move its elements when it grows at the end, so nodes of earlier documents
    // stay valid.
    Source& source = sources_.emplace_back();
    source.path = path;
    source.text = readFile(path);
    // The parser works on its own copy, so the text stays as read and offsets can be turned into
    // line numbers later.
    const auto result = source.document.load_buffer(source.text.data(), source.text.size());
    if (!result) throw Error(source.placeAt(result.offset), result.description());
    if (!source.document.child("svg")) throw Error(path, "has no <svg> element");
    return source.document.child("svg");
}

void Library::readPalette(pugi::xml_node root) {
    for (const auto& found : root.select_nodes(".//rect[@id]")) {
        const pugi::xml_node swatch = found.node();
        blaming(swatch, [&] { palette_.add(swatch.attribute("id").value(), swatch.attribute("fill").value()); });
    }
}

void Library::indexParts(pugi::xml_node root) {
    for (const auto& found : root.select_nodes(".//*[@id]")) {
        const pugi::xml_node part = found.node();
        auto& namesakes = parts_[part.attribute("id").value()];
        // An id may recur in other files but not in its own. Files are indexed one after another,
        // so a namesake from this file can only be the last in the list.
        if (!namesakes.empty() && namesakes.back().root() == root.root()) {
            throw Error(placeOf(part), "this id is already used at " + placeOf(namesakes.back()));
        }
        namesakes.push_back(part);
    }
}

void Library::collectFrames(pugi::xml_node element, const Scope& outer) {
    const auto isFrame = [](pugi::xml_node node) { return !node.attribute("frame").empty(); };
    // Branches without frames are skipped before their attributes are evaluated, as a shared part
    // may use variables that are not set here.
    if (!isFrame(element) && !element.find_node(isFrame)) return;
    blaming(element, [&] {
        for (const Scope& scope : scopesOf(element, outer, true)) {
            if (isFrame(element)) {
                addFrame(element, scope);
                // A frame's content is not searched for further frames.
                continue;
            }
            for (const pugi::xml_node child : element.children()) {
                collectFrames(child, scope);
            }
        }
    });
}

void Library::addFrame(pugi::xml_node element, const Scope& scope) {
    const auto [width, height] = toPair(inherited(element, "size", scope), "size");
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide) throw Error("the size is out of range");
    const std::string origin = inherited(element, "origin", scope);
    // "middle" in a frame of 64 by 32 gives (32, 16); no origin at all gives the top left corner.
    const auto [originX, originY] =
        origin == "middle" ? std::pair(width / 2, height / 2) : toPair(origin.empty() ? "0 0" : origin, "origin");
    Frame& frame = frames_.emplace_back(Frame{
        .name = toFileName(inherited(element, "frame", scope)),
        .sheet = inherited(element, "sheet", scope),
        .silhouette = toFileName(inherited(element, "silhouette", scope)),
        .width = static_cast<int>(width),
        .height = static_cast<int>(height),
        .originX = originX,
        .originY = originY,
        .element = element,
        .scope = scope,
    });
    // Set in the frame's own copy of the scope, after its attributes were filled, so the content
    // can use these values but the formulas for name, size and origin cannot.
    frame.scope.set("W", toText(width));
    frame.scope.set("H", toText(height));
    // The prefix keeps loose files apart from pictures in sheets: one of each may share a name,
    // two of a kind may not. Silhouettes compete with the pictures in sheets.
    claimName(frame.sheet == "loose" ? "the file " + frame.name : frame.name, element);
    if (!frame.silhouette.empty()) claimName(frame.silhouette, element);
}

void Library::claimName(const std::string& name, pugi::xml_node element) {
    const auto [earlier, isNew] = names_.emplace(name, element);
    if (!isNew) throw Error(name + " is already drawn at " + placeOf(earlier->second));
}

pugi::xml_node Library::findPart(const std::string& reference, pugi::xml_node user) const {
    const auto hash = reference.find('#');
    // Without a "#", npos + 1 wraps to 0, so substr stays valid and the next line rejects the
    // reference.
    const auto namesakes = parts_.find(reference.substr(hash + 1));
    if (hash == reference.npos || namesakes == parts_.end()) throw Error("there is no part " + reference);

    // The slash makes the name match a whole path component, so "tree.svg" does not find
    // "oldtree.svg". For a bare "#id" the text is empty, which every path ends with.
    const std::string file = hash > 0 ? "/" + reference.substr(0, hash) : "";
    std::vector<pugi::xml_node> inKit, elsewhere;
    for (const pugi::xml_node part : namesakes->second) {
        if (file.empty() && part.root() == user.root()) return part;
        const Path& path = sourceOf(part).path;
        if (path.native().ends_with(file)) (path.parent_path().filename() == "kit" ? inKit : elsewhere).push_back(part);
    }
    // A part in the kit hides those elsewhere. Two matches of the same rank are an error, so the
    // result does not hang on the order of loading.
    const auto& candidates = inKit.empty() ? elsewhere : inKit;
    if (candidates.empty()) throw Error("there is no part " + reference);
    if (candidates.size() > 1) {
        throw Error(reference + " may mean " + placeOf(candidates[0]) + " or " + placeOf(candidates[1]));
    }
    return candidates.front();
}

std::string Library::placeOf(pugi::xml_node element) const {
    return sourceOf(element).placeAt(element.offset_debug());
}

const Library::Source& Library::sourceOf(pugi::xml_node element) const {
    // The element must belong to a loaded document, because the search result is dereferenced
    // unchecked.
    return *std::ranges::find_if(sources_, [&](const Source& source) { return source.document == element.root(); });
}

std::string Library::Source::placeAt(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return path.string() + ":" + std::to_string(1 + std::count(text.begin(), end, '\n'));
}

}  // namespace bake
