/// All the drawings of a content folder: their frames, the parts that they share, the palette and the captions.
#pragma once

#include <deque>

#include <pugixml.hpp>

#include "art/Scope.h"
#include "core/Error.h"
#include "core/Files.h"
#include "text/TextTable.h"

namespace bake {

/// One picture that a source declares.
struct Frame {
    std::string name;  ///< With its ".png".
    std::string sheet;
    std::string silhouette;  ///< The name of the mask to derive from it, if any.
    int width, height;
    double originX, originY;
    pugi::xml_node element;
    Scope scope;
};

/// An Error whose message already says where in the drawings it arose.
struct LocatedError : Error {
    using Error::Error;
};

class Library {
public:
    explicit Library(const Path& content);

    const std::vector<Frame>& frames() const { return frames_; }
    const Palette& palette() const { return palette_; }
    const TextTable& captions() const { return captions_; }

    /// What "#id" or "file.svg#id" means to an element: its own file comes first, then the kit, then any other.
    pugi::xml_node findPart(const std::string& reference, pugi::xml_node user) const;

    /// "file:line".
    std::string placeOf(pugi::xml_node element) const;

    /// Runs the work, and adds the element's place to an Error that has none yet.
    template <class Work>
    void blaming(pugi::xml_node element, Work work) const {
        try {
            work();
        } catch (const LocatedError&) {
            throw;
        } catch (const Error& error) {
            throw LocatedError(placeOf(element), error.what());
        }
    }

private:
    struct Source {
        Path path;
        std::string text;
        pugi::xml_document document;

        std::string placeAt(std::ptrdiff_t offset) const;
    };

    pugi::xml_node load(const Path& path);
    void readPalette(pugi::xml_node root);
    void indexParts(pugi::xml_node root);
    void collectFrames(pugi::xml_node element, const Scope& outer);
    void addFrame(pugi::xml_node element, const Scope& scope);
    void claimName(const std::string& name, pugi::xml_node element);
    const Source& sourceOf(pugi::xml_node element) const;

    Palette palette_;
    TextTable captions_;
    std::deque<Source> sources_;
    std::map<std::string, std::vector<pugi::xml_node>> parts_;
    std::map<std::string, pugi::xml_node> names_;
    std::vector<Frame> frames_;
};

/// The scopes in which an element is drawn: one for each round of its `for` in which, after its `let`, its `if` holds.
std::vector<Scope> scopesOf(pugi::xml_node element, const Scope& outer, bool setsTime = false);

}  // namespace bake
