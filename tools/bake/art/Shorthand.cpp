/*
 * Rewrites the shorthand attributes of one element into plain SVG, directly in the pugixml tree. A
 * Resolver first takes the attributes off the element, then wraps it in group after group, each
 * effect acting on the result of those before it. Gradients, clip paths and filters go into defs,
 * where publish numbers them. The elements around this one are still unresolved, so inherited
 * fills and stroke widths are worked out from their shorthand too.
 */
#include "art/Shorthand.h"

#include <cmath>
#include <set>
#include <utility>

#include "core/Error.h"
#include "core/Strings.h"

namespace bake {
namespace {

using pugi::xml_node;

// The elements that have an outline to clip to, and so can be shaded or hold children.
const std::set<std::string_view> shapes = {"path", "rect", "circle", "ellipse", "polygon", "polyline"};

/// The words of a shorthand attribute.
class Words {
public:
    explicit Words(const std::string& text) : words_(split(text)) {}
    // A missing word gives the fallback, so an empty attribute asks for an effect with all its
    // defaults.
    std::string word(std::size_t index, const std::string& fallback) const {
        return index < words_.size() ? words_[index] : fallback;
    }
    // Only a missing word gives the fallback; one that is there but is no number throws.
    double number(std::size_t index, double fallback) const {
        return index < words_.size() ? toNumber(words_[index]) : fallback;
    }

private:
    std::vector<std::string> words_;
};

// The group takes the element's place among its siblings, which keeps the drawing order. The
// element needs a parent, and its handle stays valid after the move.
xml_node wrapInGroup(xml_node element) {
    xml_node group = element.parent().insert_child_before("g", element);
    group.append_move(element);
    return group;
}

/// An element's fill. The groups around it still hold their shorthand at this point.
std::string fillOf(xml_node element) {
    for (; element; element = element.parent()) {
        // An explicit fill beats `line` on the same element, as in resolveStroke.
        if (const auto fill = element.attribute("fill")) return fill.value();
        if (element.attribute("line")) return "none";
    }
    // SVG's own default.
    return "black";
}

/// The width of an element's stroke, likewise.
double strokeWidthOf(xml_node element) {
    for (; element; element = element.parent()) {
        // Comes first, since a width may be given beside a stroke of none and then draws nothing.
        if (std::string_view(element.attribute("stroke").value()) == "none") return 0;
        if (const auto width = element.attribute("stroke-width")) return width.as_double();
        if (const auto ink = element.attribute("ink")) return Words(ink.value()).number(0, 3);
        if (const auto line = element.attribute("line")) return Words(line.value()).number(0, 3);
    }
    return 0;
}

std::string translation(double x, double y) {
    return "translate(" + toText(x) + ' ' + toText(y) + ")";
}

// Serves one element, once. `element_` starts as that element and moves out to the newest group
// around it, so each step acts on all that the earlier ones drew.
class Resolver {
public:
    Resolver(xml_node element, const Palette& palette, xml_node defs)
        : element_(element), palette_(palette), defs_(defs) {}

    // The order of the steps is the nesting of the result. Box, stroke and paints come first,
    // because later steps copy the element and the copies must be plain. A drop shadow follows the
    // rim so that it includes it, and filters see both. The transform goes outside the filters,
    // the mirror image outside the transform, and the opacity around everything, so that
    // overlapping parts fade as one picture.
    void run() {
        resolveBox();
        resolveStroke();
        resolvePaints();
        // What acts on the element as a whole moves out to the groups that the later steps put around it.
        const std::string transform = takeTransform();
        const auto opacity = take(element_, "opacity");
        // Everything is taken before the first copy is made, or the copies would carry the
        // shorthand along.
        const auto shade = takeWords("shade"), rim = takeWords("rim"), tint = takeWords("tint");
        const auto grey = takeWords("grey"), blur = takeWords("blur"), glow = takeWords("glow");
        const auto drop = takeWords("drop"), mirror = takeWords("mirror");

        // Children inside a shape are a request to clip them to it, even without shade.
        if (shade || (shapes.contains(element_.name()) && element_.first_child())) paintInside(shade);
        if (rim) addSilhouette(rim->number(0, 3), rim->word(1, "ink"));
        if (drop) set(addSilhouette(0, drop->word(1, "ink")), "transform", translation(0, drop->number(0, 3)));
        if (grey) addFilter("<feColorMatrix type='saturate' values='" + toText(1 - grey->number(0, 1)) + "'/>");
        if (tint) addTint(tint->word(0, "ink"));
        if (blur) addFilter(gaussian(blur->number(0, 3)));
        if (glow) addGlow(glow->number(0, 6), glow->word(1, "white"));
        if (!transform.empty()) set(element_, "transform", transform);
        if (mirror) addMirrorImage(mirror->word(0, "x"));
        if (opacity) set(element_, "opacity", *opacity);
    }

private:
    // Tells an absent attribute, which gives nothing, from an empty one, which gives an empty list
    // of words.
    std::optional<Words> takeWords(const char* attribute) {
        const auto text = take(element_, attribute);
        return text ? std::optional(Words(*text)) : std::nullopt;
    }

    void resolveBox() {
        const auto box = takeWords("box");
        if (!box) return;
        const std::string_view tag = element_.name();
        // On a circle, "10 20 5" gives cx=10, cy=20, r=5. Words left out become 0, so a rect with
        // four has square corners.
        const auto names = tag == "circle"    ? std::vector{"cx", "cy", "r"}
                           : tag == "ellipse" ? std::vector{"cx", "cy", "rx", "ry"}
                                              : std::vector{"x", "y", "width", "height", "rx"};
        for (std::size_t index = 0; index < names.size(); ++index) {
            set(element_, names[index], toText(box->number(index, 0)));
        }
    }

    void resolveStroke() {
        // `line` is a stroke without a fill, unless one is given; `ink` leaves the fill alone.
        // Colours are written as they stand, so resolvePaints has to run afterwards.
        const auto line = takeWords("line");
        if (line && !element_.attribute("fill")) set(element_, "fill", "none");
        if (const auto stroke = line ? line : takeWords("ink")) {
            set(element_, "stroke", stroke->number(0, 3) > 0 ? stroke->word(1, "ink") : "none");
            set(element_, "stroke-width", stroke->word(0, "3"));
        }
    }

    void resolvePaints() {
        for (const char* name : {"fill", "stroke", "color", "stop-color", "flood-color"}) {
            if (const auto attribute = element_.attribute(name)) set(element_, name, paint(attribute.value()));
        }
    }

    std::string paint(const std::string& text) {
        // References must pass here, since "url(#d1)" would otherwise look like a gradient.
        if (text == "none" || text == "currentColor" || text.starts_with("url(")) return text;
        const auto open = text.find('(');
        if (open == text.npos || !text.ends_with(')')) return palette_.parse(text).hex();
        // In "down(a, b)" the bracket is at 4 and the size is 10, so the 4 characters from 5 on,
        // "a, b", are the stops.
        return gradient(text.substr(0, open), split(text.substr(open + 1, text.size() - open - 2), ','));
    }

    std::string gradient(const std::string& kind, const std::vector<std::string>& stops) {
        // Two stops are also the least for which the even spacing below does not divide by zero.
        if ((kind != "down" && kind != "across" && kind != "radial") || stops.size() < 2) {
            throw Error("a gradient is down(), across() or radial() of two or more colours");
        }
        xml_node gradient = defs_.append_child(kind == "radial" ? "radialGradient" : "linearGradient");
        // SVG's linear gradients run from left to right by default, so only "down" needs another
        // direction.
        if (kind == "down") {
            set(gradient, "x2", "0");
            set(gradient, "y2", "1");
        }
        // Stops without an offset of their own are spread by index: four of them lie at 0, 0.3333,
        // 0.6667 and 1.
        for (std::size_t index = 0; index < stops.size(); ++index) {
            const Words words(stops[index]);
            xml_node stop = gradient.append_child("stop");
            set(stop, "stop-color", palette_.parse(words.word(0, "")).hex());
            set(stop, "offset", toText(words.number(1, index / (stops.size() - 1.0))));
        }
        return publish(gradient);
    }

    std::string takeTransform() {
        std::string transform;
        // The words are x, y, scale, angle and vertical scale: "10 20 2 90" gives "translate(10
        // 20) rotate(90) scale(2 2)". The vertical scale defaults to the size without its sign, so
        // a scale of -1 flips left to right only.
        if (const auto at = takeWords("at")) {
            const double scale = at->number(2, 1);
            transform = translation(at->number(0, 0), at->number(1, 0)) + " rotate(" + toText(at->number(3, 0)) +
                        ") scale(" + toText(scale) + ' ' + toText(at->number(4, std::abs(scale))) + ") ";
        }
        // The element's own transform stands last and therefore applies first, inside the
        // placement.
        return transform + take(element_, "transform").value_or("");
    }

    // Inside a clip path SVG heeds clip-rule and not fill-rule, so the rule is carried over;
    // otherwise holes in a shape would be filled. The copy keeps the shape's transform.
    std::string clipTo(xml_node shape) {
        xml_node clip = defs_.append_child("clipPath");
        set(clip.append_copy(shape), "clip-rule", shape.attribute("fill-rule").as_string("nonzero"));
        return publish(clip);
    }

    /// Splits a shape into its fill, then its shading and its children clipped to it, then its outline on top.
    void paintInside(const std::optional<Words>& shade) {
        if (!shapes.contains(element_.name())) throw Error("only a shape can be shaded");
        xml_node outline = element_;
        element_ = wrapInGroup(outline);
        xml_node inside = element_.prepend_child("g");
        // The children must be out before the shape is copied, or the clip path and the body would
        // contain them as well.
        while (outline.first_child()) {
            inside.append_move(outline.first_child());
        }
        set(inside, "stroke", "none");
        set(inside, "clip-path", clipTo(outline));
        // Put in front of `inside`, so the group now holds body, inside and outline, in drawing
        // order. flatten and addShading count on this order.
        xml_node body = element_.prepend_copy(outline);
        set(body, "stroke", "none");
        if (shade) addShading(body, inside, shade->number(0, 4), shade->number(1, 0));
        set(outline, "fill", "none");
    }

    /// The light comes from the upper left: a dark crescent at the lower right, and perhaps a bright one opposite.
    void addShading(xml_node body, xml_node inside, double shadow, double highlight) {
        // The body turns dark, and a copy in the plain colour is shifted up and left over it: a
        // shadow of 4 moves it by (-3.2, -4) and leaves the crescent uncovered.
        const Colour colour = palette_.parse(fillOf(body));
        // Goes in front of the shape's children, which are thus drawn over the shading.
        xml_node lit = inside.prepend_child("g");
        xml_node litShape = lit.append_copy(body);
        set(litShape, "transform", translation(-0.8 * shadow, -shadow));
        set(litShape, "fill", (highlight > 0 ? colour.lighter() : colour).hex());
        // The shifted copy is now the bright one, and a third copy in the plain colour covers all
        // but its upper left edge. The clip keeps that third copy off the dark crescent.
        if (highlight > 0) {
            set(lit, "clip-path", clipTo(litShape));
            xml_node middle = lit.append_copy(body);
            // Half of the outline lies inside the shape and would hide the highlight. With a
            // highlight of 2 and an outline of 3, the shift is (3.1, 3.5).
            const double hiddenByOutline = strokeWidthOf(element_.last_child()) / 2;
            set(middle, "transform", translation(0.8 * highlight + hiddenByOutline, highlight + hiddenByOutline));
            set(middle, "fill", colour.hex());
        }
        set(body, "fill", colour.darker().hex());
    }

    /// Puts a copy of the element in one colour behind it, grown by the margin.
    xml_node addSilhouette(double margin, const std::string& colourName) {
        const xml_node original = element_;
        element_ = wrapInGroup(original);
        xml_node silhouette = element_.prepend_child("g");
        Colour colour = palette_.parse(colourName);
        // Transparency goes to the group and the colour itself becomes opaque, because overlapping
        // parts of the copy would otherwise show through each other.
        if (colour.alpha < 1) set(silhouette, "opacity", toText(std::exchange(colour.alpha, 1)));
        // The copy is put into the tree before it is flattened, since its widths and fills may
        // come from the groups around it.
        flatten(silhouette.append_copy(original), margin, colour.hex());
        return silhouette;
    }

    /// Goes from the leaves up, since a leaf's stroke may come from the groups around it.
    static void flatten(xml_node element, double margin, const std::string& colour) {
        for (xml_node child = element.first_child(); child;) {
            // The next sibling is fetched first, as the current one may be removed.
            const xml_node current = std::exchange(child, child.next_sibling());
            // A clipped group between two siblings is what paintInside leaves between body and
            // outline. It lies within the body and adds nothing to the silhouette.
            if (current.attribute("clip-path") && current.previous_sibling() && child) {
                element.remove_child(current);
            } else {
                flatten(current, margin, colour);
            }
        }
        // Groups stay as they are. For a leaf, the margin counts twice because a stroke lies half
        // outside the edge: width 3 and margin 3 give 9, which reaches 4.5 out instead of 1.5.
        // What has no fill stays hollow.
        if (std::string_view(element.name()) == "g") return;
        set(element, "stroke-width", toText(strokeWidthOf(element) + 2 * margin));
        set(element, "stroke", colour);
        if (fillOf(element) != "none") set(element, "fill", colour);
    }

    static std::string gaussian(double radius) { return "<feGaussianBlur stdDeviation='" + toText(radius) + "'/>"; }

    std::string flood(const std::string& colour) const {
        return "<feFlood flood-color='" + palette_.parse(colour).hex() + "'/>";
    }

    // "atop" paints the colour only where the picture is, so its silhouette does not change.
    void addTint(const std::string& colour) {
        addFilter(flood(colour) + "<feComposite in2='SourceGraphic' operator='atop'/>");
    }

    // The colour is cut to the picture's shape and blurred. Merge nodes without an input take that
    // blur; laying it down twice strengthens the halo.
    void addGlow(double radius, const std::string& colour) {
        addFilter(flood(colour) + "<feComposite in2='SourceAlpha' operator='in'/>" + gaussian(radius) +
                  "<feMerge><feMergeNode/><feMergeNode/><feMergeNode in='SourceGraphic'/></feMerge>");
    }

    void addFilter(const std::string& primitives) {
        // SVG's default region reaches only a tenth beyond the bounding box and would cut off wide
        // blurs. This one is fixed, so drawings must stay within 4096 units of their origin.
        const std::string filter =
            "<filter filterUnits='userSpaceOnUse' x='-4096' y='-4096' width='8192' height='8192'>" + primitives +
            "</filter>";
        defs_.append_buffer(filter.data(), filter.size());
        // Each filter gets a group of its own, so several of them apply one after the other.
        element_ = wrapInGroup(element_);
        set(element_, "filter", publish(defs_.last_child()));
    }

    void addMirrorImage(const std::string& axis) {
        const xml_node original = element_;
        // The copy is flipped by a further group, which leaves its own transform intact. A point
        // at (10, 5) shows again at (-10, 5), or with "y" at (10, -5).
        element_ = wrapInGroup(original);
        set(wrapInGroup(element_.append_copy(original)), "transform", axis == "y" ? "scale(1 -1)" : "scale(-1 1)");
    }

    xml_node element_;
    const Palette& palette_;
    xml_node defs_;
};

}  // namespace

// The caller's handle stays on the original node, which may now sit inside new groups. A loop over
// siblings must therefore fetch the next one before this call.
void resolveShorthand(xml_node element, const Palette& palette, xml_node defs) {
    Resolver(element, palette, defs).run();
}

void set(xml_node element, const char* attribute, const std::string& value) {
    const auto existing = element.attribute(attribute);
    pugi::xml_attribute target = existing ? existing : element.append_attribute(attribute);
    target.set_value(value.c_str());
}

std::optional<std::string> take(xml_node element, const char* attribute) {
    const auto found = element.attribute(attribute);
    if (!found) return std::nullopt;
    // Copied before the removal, which frees the attribute's text.
    std::string value = found.value();
    element.remove_attribute(found);
    return value;
}

// The count is stored on the parent, so ids run on as d1, d2 and so forth over all elements that
// share the defs. The definition must be a direct child of it.
std::string publish(xml_node definition) {
    const xml_node defs = definition.parent();
    const unsigned count = defs.attribute("data-count").as_uint() + 1;
    set(defs, "data-count", std::to_string(count));
    const std::string id = "d" + std::to_string(count);
    set(definition, "id", id);
    return "url(#" + id + ")";
}

}  // namespace bake
