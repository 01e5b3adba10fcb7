/// The enciphered values of the saved game.
#include <ostream>

#include "drive/Session.h"
#include "framework/storage/DataManager.h"

namespace dunmarrow::drive {
namespace {

// Shared by `set` and `get`, which must agree on it, or one would look for a form that the other
// did not write.
constexpr bool enciphered = true;

void set(Session&, const Arguments& arguments) {
    DataManager::getInstance()->saveDataLocal(arguments[0], arguments[1], enciphered);
}

void get(Session& session, const Arguments& arguments) {
    const std::string& key = arguments[0];
    session.out() << key << '=' << DataManager::getInstance()->loadDataLocal(key, "", enciphered) << '\n';
}

// A value can be set only ahead of the launch, but read back at any time.
const CommandFamily savedValues{
    {"set", "KEY VALUE", When::BeforeLaunch, set},
    {"get", "KEY", When::Always, get},
};

}  // namespace
}  // namespace dunmarrow::drive
