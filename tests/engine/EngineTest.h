/// An engine on a host made of paper: every picture is 100 x 40, every letter half an em and every sound a second.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "support/Printers.h"

namespace engine {

// Stands in for the six services that an engine asks of its platform. It answers from fixed
// numbers and the public fields below, which a test sets beforehand or reads afterwards. It also
// owns a temporary folder, which goes when the host does.
struct PaperHost final : System, Graphics, Fonts, AudioDevice, StoreFile, HttpTransport {
    PaperHost() {
        // mkdtemp writes the folder's real name over the X's, so it needs a string that it may
        // change.
        std::string pattern = testing::TempDir() + "dunmarrow-XXXXXX";
        folder = mkdtemp(pattern.data());
        std::filesystem::create_directory(folder + "/fonts");
        // One dot each: the files are there to be found, and the picture, font and sound answers
        // below do not read them.
        for (const char* name : {"a.png", "b.png", "sheet.png", "sheet.plist", "fonts/en.otf", "ding.ogg"}) {
            std::ofstream(folder + '/' + name).put('.');
        }
    }
    ~PaperHost() override { std::filesystem::remove_all(folder); }

    std::optional<Size> createView(const std::string&, const ContextAttributes&) override { return screen; }
    std::string packageFolder() const override { return folder; }
    std::string dataFolder() const override { return folder; }
    std::string locale() const override { return localeName; }
    std::int64_t unixTime() const override { return clock; }
    // emplace_back returns the new element, so this notes the address and reports success unless
    // the address is empty.
    bool openUrl(const std::string& url) override { return !opened.emplace_back(url).empty(); }
    void log(const std::string&, const std::string&) override {}

    // Ids count up from 1, and loading the same file twice gives two of them.
    std::optional<TextureInfo> loadTexture(const std::string&) override { return TextureInfo{++textures, {100, 40}}; }
    void unloadTexture(TextureId) override { ++unloaded; }
    std::optional<std::vector<FrameRecord>> readFrameList(const std::string&) override {
        // The second frame is a picture of 80 x 80 of which 10 x 20 pixels are kept, 5 from its
        // left and 2 from its top.
        return {{{"whole", 0, 0, 100, 40, 0, 0, 100, 40}, {"trimmed", 0, 0, 10, 20, 5, 2, 80, 80}}};
    }
    bool captureScreen(const std::string&) override { return true; }

    std::optional<FontId> open(const std::string&) override { return 0; }
    std::optional<float> advance(FontId, char32_t) override { return 0.5f; }
    // A letter of size 20 is 10 x 20, and all letters share texture 99.
    GlyphImage render(const GlyphRequest& request) override { return {99, {{}, {request.size / 2, request.size}}}; }
    unsigned generation() const override { return 0; }

    std::optional<float> duration(const std::string&) override { return 1; }
    void play(int, const std::string&, bool, float) override {}
    void setVolume(int, float) override {}
    void setPaused(int, bool) override {}
    void rewind(int) override {}
    void stop(int) override {}
    void forgetLoadedSounds() override {}

    Values load() override { return {}; }
    bool commit(const Changes& changes) override {
        // A refused commit leaves no record, so `commits` holds just what was accepted.
        if (!diskFull) commits.push_back(changes);
        return !diskFull;
    }
    void settle() override { settledAfter.push_back(commits.size()); }

    void send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        requests.push_back(request);
        // The answer comes on another thread, as it may from a real network, but join() ends that
        // thread before send() returns. This keeps the tests repeatable and lets the lambda refer
        // to `request`.
        std::thread([&, done = std::move(done)] { done(reply.value_or(HttpResponse{200, request.url})); }).join();
    }

    std::string folder;
    std::string localeName;
    std::optional<Size> screen = Size{640, 1136};
    std::int64_t clock = 0;
    std::vector<std::string> opened;
    std::vector<HttpRequest> requests;
    /// Unless it is set, a request is answered with its own address.
    std::optional<HttpResponse> reply;
    // Also the id of the texture that was loaded last.
    int textures = 0;
    int unloaded = 0;
    bool diskFull = false;
    std::vector<Changes> commits;
    /// How many commits came before each settling.
    std::vector<std::size_t> settledAfter;
};

class EngineTest : public testing::Test {
protected:
    // The sheet is added before the test's body runs, so that "whole" and "trimmed" can be found
    // by name. The step gets the first scene going.
    EngineTest() {
        director().createView("");
        pictures().addSheet("sheet.plist");
        scene = make<Scene>();
        director().runWithScene(scene);
        engine.step();
    }

    void wait(float seconds) {
        // Rounding to whole steps keeps float errors from adding or losing one: wait(2 *
        // stepSeconds) makes two steps.
        for (int i = 0; i < std::lround(seconds * stepsPerSecond); ++i)
            engine.step();
    }
    void tap(Vec2 point) {
        engine.touches.press(point);
        engine.touches.release(point);
    }
    const DrawList& draw() {
        // There is one list, which the next draw fills anew, so a test that compares two frames
        // has to copy the first.
        engine.draw(list, 1);
        return list;
    }

    template <class T>
    T* add(T* node, Vec2 position = {}, Node* parent = nullptr) {
        // Without a position the node is put at (0, 0), wherever it was before.
        node->setPosition(position);
        (parent ? parent : scene)->addChild(node);
        return node;
    }
    /// A button that writes its name into `trace` when it is clicked.
    Button* addButton(const std::string& name, Vec2 position, Node* parent = nullptr) {
        // The picture makes the button 100 x 40 about its position.
        Button* button = add(make<Button>("whole"), position, parent);
        button->onClick([this, name] { trace += name; });
        return button;
    }
    ActionPtr note(const std::string& text) {
        return call([this, text] { trace += text; });
    }

    // Members die in reverse order, so the trace and the host outlive the engine, whose scenes may
    // still write to the one and call the other.
    std::string trace;
    PaperHost host;
    Engine engine{{host, host, host, host, host, host}};
    DrawList list;
    // Not owned. Once a test has replaced this scene, it should give add() a parent.
    Scene* scene = nullptr;
};

}  // namespace engine
