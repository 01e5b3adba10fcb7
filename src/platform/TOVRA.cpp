/*
 * A form describing the device is posted, and the JSON reply may bring an id to save and a mark
 * that switches dialog ads on. inFlight_ holds back a second post while one is under way. handled_
 * is set by the first reply that is an object, after which further replies are ignored, though
 * logIn still posts.
 */
#include "platform/TOVRA.h"

#include "engine/services/Device.h"
#include "framework/storage/DataManager.h"
#include "platform/CommonFunction.h"
#include "platform/Json.h"
#include "platform/Url.h"
#include "platform/ads/AdsManager.h"

namespace dunmarrow {
namespace {

constexpr auto deviceIdKey = "device_id";
/// The reply is a few hundred bytes of JSON.
constexpr std::size_t mostReplyBytes = 8 * 1024;

std::string describeDevice() {
    // Values are escaped so that their characters cannot split the form: a model named "A&B" is
    // sent as A%26B.
    std::string form =
        format("pn=%s&pv=%s&ov=%s&lang=%s&model=%s&json=1&fa=%s", percentEncode(bridge().getPackageName()),
               percentEncode(bridge().getPackageVersion()), percentEncode(bridge().getOSVersion()),
               deviceLanguage() == LanguageJapanese ? "ja" : "en", percentEncode(bridge().getModelName()),
               percentEncode(bridge().getADID()));
    const long long id = DataManager::getInstance()->loadMigratedInteger(deviceIdKey);
    // The id saved from an earlier reply goes along only when positive; otherwise the field is
    // left out.
    if (id > 0) form += "&id=" + std::to_string(id);
    return form;
}

}  // namespace

TOVRA* TOVRA::getInstance() {
    static TOVRA instance;
    return &instance;
}

void TOVRA::logIn(const std::string& host) {
    if (inFlight_ || host.empty()) return;
    inFlight_ = true;

    const std::string credentials = std::string(settings::logInUser) + ':' + settings::logInPassword;
    sendHttp({.method = HttpRequest::Method::Post,
              .url = httpsUrl(host, "/tovra/post/post_android.php"),
              .headers = {"Authorization: Basic " + encodeBase64(credentials)},
              .body = describeDevice(),
              .tag = "TOVRA",
              .mostBytes = mostReplyBytes},
             std::bind_front(&TOVRA::onHttpRequestCompleted, this));
}

void TOVRA::onHttpRequestCompleted(const HttpResponse& response) {
    // Cleared before the reply is judged, so that a failed request does not block the next logIn.
    inFlight_ = false;
    const auto reply = parseReply(response);
    if (handled_ || !reply.IsObject()) return;

    // USERID must be a JSON integer: 123 is saved, "123" is passed over, and the reply counts as
    // handled either way.
    if (const auto id = findInteger(reply, {"USERID"})) DataManager::getInstance()->saveData(deviceIdKey, *id, false);
    // Presence alone decides; the member's value is not read.
    if (findJson(reply, {"DIALOGAD"})) AdsManager::getInstance()->setHasDialogAds(true);
    handled_ = true;
}

}  // namespace dunmarrow
