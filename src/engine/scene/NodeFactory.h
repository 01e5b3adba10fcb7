/// Makes nodes by the name of their class.
#pragma once

#include <string>

namespace engine {

class Node;

/// Returns true, so that a static initialiser can call it.
bool registerNodeClass(const std::string& className, Node* (*maker)());
/// Null for an unknown name.
Node* createNodeOfClass(const std::string& className);

}  // namespace engine
