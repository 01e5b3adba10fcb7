/*
 * Maps class names to maker functions; creating a node looks up its name and calls the maker.
 */
#include "engine/scene/NodeFactory.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, Node* (*)()>& makers() {
    // Built on first use, so static initialisers can register in whatever order they run.
    static std::map<std::string, Node* (*)()> instance;
    return instance;
}

}  // namespace

bool registerNodeClass(const std::string& className, Node* (*maker)()) {
    makers()[className] = maker;
    return true;
}

Node* createNodeOfClass(const std::string& className) {
    const auto entry = makers().find(className);
    return entry == makers().end() ? nullptr : entry->second();
}

}  // namespace engine
