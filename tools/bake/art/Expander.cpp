/*
 * Copies a frame's element tree into a new SVG document and resolves everything a plain renderer
 * would not understand. drawEveryRound runs an element's loops and conditions, draw handles one
 * round of it, and drawChildren leads back to drawEveryRound for what lies inside. Parts, slots
 * and definitions enter the same recursion with another scope or caller. All of it writes to one
 * document, whose defs element collects the gradients and the like that the drawing refers to.
 */
#include "art/Expander.h"

#include <algorithm>
#include <set>

#include "art/Shorthand.h"
#include "core/Strings.h"
#include "text/Typeface.h"

namespace bake {
namespace {

using pugi::xml_node;

// Counts nested elements as well as parts, so deep but finite drawings have to stay below it too.
constexpr int deepestNesting = 100;

/// Attributes that speak to the bake and not to the renderer.
const std::set<std::string_view> directions = {"id",    "for",  "let",   "if",     "params",
                                               "frame", "size", "sheet", "origin", "silhouette"};

/// Elements that are drawn only where something refers to them, or never.
const std::set<std::string_view> definitions = {"defs",     "linearGradient", "radialGradient", "pattern",
                                                "clipPath", "mask",           "filter",         "marker",
                                                "title",    "desc",           "metadata"};

/// The <use> that is being drawn, whose children fill the part's <slot/>.
struct Caller {
    // Its children are drawn when the part reaches its slot, not when the <use> itself is met.
    xml_node use;
    // The variables where the <use> stands. What fills a slot sees these and not the part's
    // parameters.
    const Scope& scope;
    // The caller in force where the <use> stands. A <slot/> among its children therefore means the
    // slot of the surrounding part.
    const Caller* outer;
};

// Good for one run only, as the document and the lettered flag are never reset.
class Expander {
public:
    Expander(const Library& library, const Language& language) : library_(library), language_(language) {}

    Drawing run(const Frame& frame) {
        // Calls draw directly, because the frame brings its own scope and its loop must not run
        // again.
        library_.blaming(frame.element, [&] { draw(frame.element, frame.scope, nullptr, startDocument(frame)); });
        struct : pugi::xml_writer {
            std::string text;
            void write(const void* data, std::size_t size) override {
                text.append(static_cast<const char*>(data), size);
            }
        } writer;
        document_.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
        // The flag is settled only once everything has been drawn, so it is read last.
        return {std::move(writer.text), lettered_};
    }

private:
    // The view box starts at minus the origin. With an origin of 20, 30, the drawing's point 0, 0
    // lands 20 to the right and 30 down.
    xml_node startDocument(const Frame& frame) {
        xml_node root = document_.append_child("svg");
        set(root, "xmlns", "http://www.w3.org/2000/svg");
        set(root, "width", toText(frame.width));
        set(root, "height", toText(frame.height));
        set(root, "viewBox",
            toText(-frame.originX) + ' ' + toText(-frame.originY) + ' ' + toText(frame.width) + ' ' +
                toText(frame.height));
        set(root, "stroke-linejoin", "round");
        set(root, "stroke-linecap", "round");
        set(root, "color-interpolation-filters", "sRGB");
        defs_ = root.append_child("defs");
        return root;
    }

    // Draws the element once for each scope that its loop and condition yield, which may be none
    // at all. Without such attributes the outer scope is used as it is.
    void drawEveryRound(xml_node source, const Scope& outer, const Caller* caller, xml_node parent) {
        library_.blaming(source, [&] {
            if (++depth_ > deepestNesting) throw Error("a part uses itself without end");
            if (source.attribute("for") || source.attribute("let") || source.attribute("if")) {
                for (const Scope& scope : scopesOf(source, outer)) {
                    draw(source, scope, caller, parent);
                }
            } else {
                draw(source, outer, caller, parent);
            }
            --depth_;
        });
    }

    void drawChildren(xml_node source, const Scope& scope, const Caller* caller, xml_node parent) {
        for (const xml_node child : source.children()) {
            // Definitions are skipped here and reach the drawing through define, when a url() asks
            // for them.
            if (child.type() != pugi::node_element || definitions.contains(child.name())) continue;
            drawEveryRound(child, scope, caller, parent);
        }
    }

    // The order matters. Attributes are filled in first, because parts and lettering then take
    // theirs from the drawn element, and shorthand is resolved last, when attributes and children
    // are complete.
    void draw(xml_node source, const Scope& scope, const Caller* caller, xml_node parent) {
        const std::string_view tag = source.name();
        xml_node drawn = parent.append_child(source.name());
        copyAttributes(source, scope, drawn);
        if (tag == "use") {
            drawPart({source, scope, caller}, drawn);
        } else if (tag == "slot") {
            drawn.set_name("g");
            // The caller's outer caller goes along, or a slot within these children would be
            // filled with the same children again. Without a caller the group stays empty.
            if (caller) drawChildren(caller->use, caller->scope, caller->outer, drawn);
        } else {
            if (tag == "text") letter(scope.fill(trim(source.child_value())), drawn);
            drawChildren(source, scope, caller, drawn);
        }
        resolveShorthand(drawn, library_.palette(), defs_);
    }

    void copyAttributes(xml_node source, const Scope& scope, xml_node drawn) {
        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string_view name = attribute.name();
            // Names with a prefix, such as "editor:label", are dropped. Only xlink:href passes,
            // and is written as plain href.
            const bool isEditorNote = name.find(':') != name.npos && name != "xlink:href";
            if (directions.contains(name) || isEditorNote) continue;
            std::string value = scope.fill(attribute.value());
            // Formulas are filled in before this test, so they can choose the gradient. From
            // "url(#shade)" the part "#shade" is passed on.
            if (value.starts_with("url(")) value = define(value.substr(4, value.find(')') - 4), source, scope);
            set(drawn, name == "xlink:href" ? "href" : attribute.name(), value);
        }
    }

    /// Copies a gradient, pattern, clip path or filter into this drawing, so that it too can use the variables.
    std::string define(const std::string& reference, xml_node user, const Scope& scope) {
        // The definition is drawn into a passing group, because drawing needs a parent to append
        // to. Its first child then moves into defs and the group goes.
        xml_node holder = defs_.append_child("g");
        drawEveryRound(library_.findPart(reference, user), scope, nullptr, holder);
        std::string url = publish(defs_.append_move(holder.first_child()));
        defs_.remove_child(holder);
        return url;
    }

    void drawPart(const Caller& caller, xml_node drawn) {
        const xml_node part = library_.findPart(take(drawn, "href").value_or(""), caller.use);
        // A copy, so that the parameters end with the part and do not reach the elements after it.
        Scope scope = caller.scope;
        for (const std::string& parameter : split(part.attribute("params").value(), ';')) {
            const auto [name, fallback] = splitAssignment(parameter);
            // copyAttributes leaves such names out, so a value given on the <use> would never
            // arrive here.
            if (directions.contains(name)) throw Error("a parameter cannot be called " + name);
            const auto given = take(drawn, name.c_str());
            // Fallbacks are filled from the growing scope, so one may build on the parameters
            // before it.
            scope.set(name, given ? *given : scope.fill(fallback));
        }
        drawn.set_name("g");
        if (drawn.attribute("x") || drawn.attribute("y")) {
            // The shift is put after a transform that is already there and so is subject to it:
            // under scale(2), an x of 10 moves the part by 20.
            const std::string shift = take(drawn, "x").value_or("0") + ' ' + take(drawn, "y").value_or("0");
            set(drawn, "transform", take(drawn, "transform").value_or("") + " translate(" + shift + ")");
        }
        drawEveryRound(part, scope, &caller, drawn);
    }

    /// Letters become outlines here, so that they can be measured and do not depend on the builder's font set-up.
    void letter(std::string text, xml_node drawn) {
        // An "@" marks the key of a caption, to be looked up in the current language. Other text
        // is drawn as it stands and with the English typeface, so that it looks the same in every
        // language.
        const bool isCaption = text.starts_with('@');
        if (isCaption) text = library_.captions().text(text.substr(1), language_);
        // Once set, the flag stays set: one caption makes the whole frame lettered.
        lettered_ |= isCaption;

        const auto number = [&](const char* name, const char* fallback) {
            return toNumber(take(drawn, name).value_or(fallback));
        };
        // Without an anchor the text is centred, unlike in SVG, where it would start at x.
        const auto anchor = take(drawn, "text-anchor");
        const Typeface::Setting setting{number("x", "0"), number("y", "0"), number("font-size", "24"),
                                        number("fit", "0"),
                                        anchor == "start" ? 0
                                        : anchor == "end" ? 1
                                                          : 0.5};
        const auto style = take(drawn, "font-family") == "serif" ? Typeface::Style::Serif : Typeface::Style::Sans;
        drawn.set_name("path");
        set(drawn, "d", Typeface::of(isCaption ? language_ : english, style).outline(text, setting));
    }

    const Library& library_;
    const Language& language_;
    pugi::xml_document document_;
    xml_node defs_;
    int depth_ = 0;
    bool lettered_ = false;
};

}  // namespace

// Each call has an Expander of its own, so frames can be expanded in parallel over one library. An
// error gains the frame's name, as a part's place alone would not tell which drawing uses it.
Drawing expand(const Library& library, const Frame& frame, const Language& language) {
    try {
        return Expander(library, language).run(frame);
    } catch (const Error& error) {
        throw LocatedError(std::string(error.what()) + " (drawing " + frame.name + ")");
    }
}

}  // namespace bake
