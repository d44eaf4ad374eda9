/*
 * Runs the game frame by frame over two scenes, one replaceable and one kept across loads. Input
 * is settled first, then a waiting scene is swapped in, components start and update, routines and
 * tweens advance, and the result is drawn. Queued destroys and posted callbacks come last, after
 * the code that may still hold node pointers. What the frame leaves behind, such as a changed
 * drawing or a callback that ran, then decides how long the loop may rest.
 */
#include "engine/App.h"

#include "engine/LaterResources.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/ui/UiEvents.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

App::App(Backend& backend)
    : _backend(backend), _kept(std::make_unique<Scene>("KeptAcrossScenes")),
      _active(std::make_unique<Scene>("")) {
    if (_instance) throw std::logic_error("only one App may run at a time");
    _instance = this;
    Input::_current = &_input;
    Time::reset();
    Ui::UiEvents::reset();
}

App::~App() {
    // Routines and tweens go before the nodes they may refer to. The destroy hooks of both scenes
    // run before either scene is freed, and the instance is cleared last, so hooks can still call
    // App::get().
    _routines.clear();
    _tweens.clear();
    for (Scene* scene : {_active.get(), _kept.get()})
        for (const auto& root : scene->roots())
            root->runDestroyHooks();
    _active.reset();
    _kept.reset();
    Input::_current = nullptr;
    _instance = nullptr;
}

App& App::get() {
    if (!_instance) throw std::logic_error("no App is running");
    return *_instance;
}

void App::registerScene(const std::string& name, SceneBuilder builder, Reads reads) {
    _builders[name] = std::move(builder);
    if (reads == Reads::FirstFrameResources)
        _readingFirstFrameResources.insert(name);
    else
        _readingFirstFrameResources.erase(name);
}

void App::loadScene(const std::string& name) {
    replaceScene(name);
}

std::shared_ptr<SceneLoad> App::loadSceneAsync(const std::string& name) {
    // A second request before the load step replaces the first, whose isDone then stays false. An
    // unknown name is noticed only at the load step, where replaceScene throws.
    _pendingLoad = std::make_shared<SceneLoad>();
    _pendingLoad->sceneName = name;
    return _pendingLoad;
}

void App::replaceScene(const std::string& name) {
    auto builder = _builders.find(name);
    // Checked before any teardown, so an unknown name leaves the active scene as it was.
    if (builder == _builders.end()) throw std::invalid_argument("no scene named " + name);
    for (const auto& root : _active->roots())
        root->runDestroyHooks();
    // The new empty scene must be in place before the builder runs, because the builder's nodes
    // land in the active scene.
    _active = std::make_unique<Scene>(name);
    builder->second();
}

void App::runLoadStep() {
    if (!_pendingLoad) return;
    // A scene that may read any resource is built once the folder is whole.
    if (!_readingFirstFrameResources.count(_pendingLoad->sceneName) && LaterResources::Arriving()) return;
    // Emptied before the builder and start steps run, so a load they request is kept for the next
    // frame.
    auto load = std::move(_pendingLoad);
    replaceScene(load->sceneName);
    // The new scene's start step runs before the load reports finished.
    startPending(activeComponents<Component>());
    load->isDone = true;
}

// Raw pointers are safe for the rest of the frame: destruction waits for its end.
template <typename Fn> void App::forEachLiveComponent(const std::vector<Component*>& components, Fn&& fn) {
    for (Component* c : components)
        if (c->_live && !c->_node->isDestroying()) fn(*c);
}

template <typename Fn> void App::forEachLiveComponent(Fn&& fn) {
    forEachLiveComponent(activeComponents<Component>(), fn);
}

void App::startPending(const std::vector<Component*>& components) {
    forEachLiveComponent(components, [](Component& c) {
        if (!c._started) c.runStart();
    });
}

void App::frame(float delta) {
    Time::beginFrame(delta);
    _input.beginFrame();
    Ui::UiEvents::dispatch(_input);
    _input.publishWorldTouches();
    runLoadStep();
    // Gathered after the load step so a new scene takes part at once. Components added while this
    // list is being worked through wait for the next frame.
    const auto components = activeComponents<Component>();
    startPending(components);
    forEachLiveComponent(components, [](Component& c) {
        // A component turned on after the start pass has not started yet; it starts next frame and
        // updates from then on.
        if (c._started) c.runUpdate();
    });
    _routines.tick();
    _tweens.tick(delta);
    DrawList drawn = Renderer::build(*this);
    // Must be compared before the move overwrites the previous list.
    _lastFrameChanged = drawn != _lastFrame;
    _lastFrame = std::move(drawn);
    _backend.render(_lastFrame);
    _routines.tickEndOfFrame();
    destroyPending();
    runPosted();
}

double App::restSeconds() {
    {
        std::lock_guard lock(_postedMutex);
        if (!_posted.empty()) return 0;
    }
    if (_lastFrameChanged || _ranPosted || _pendingLoad || !_destroyQueue.empty() || !_input.quiet())
        return 0;
    // With a tween due in 2.5 seconds and a routine resuming at 11.0 when the time is 10.0, the
    // rest is 1 second. A resume time already past would give a negative wait, so it is raised to
    // 0.
    return std::max(0.0, std::min(_tweens.secondsToMove(), _routines.nextResume() - Time::time()));
}

void App::forEachRoot(const std::function<void(Node&)>& fn) {
    // Copied first, so fn can add roots without upsetting the loop over a scene's own list.
    std::vector<Node*> roots;
    for (Scene* scene : {_active.get(), _kept.get()})
        for (const auto& root : scene->roots())
            roots.push_back(root.get());
    for (Node* root : roots)
        fn(*root);
}

std::vector<Node*> App::findWithTag(const std::string& tag) {
    std::vector<Node*> found;
    std::function<void(Node&)> visit = [&](Node& node) {
        // Returning here also skips the children, so an inactive node hides its whole subtree.
        if (!node.activeSelf() || node.isDestroying()) return;
        if (node.tag() == tag) found.push_back(&node);
        for (const auto& child : node.children())
            visit(*child);
    };
    forEachRoot(visit);
    return found;
}

void App::scheduleDestroy(Node* node) {
    _destroyQueue.push_back(handleOf(node));
}

void App::destroyPending() {
    // Destroying a parent frees children that may also be queued; the handles notice.
    std::vector<Handle<Node>> queue;
    // Destroys queued by the hooks below go into the emptied member and wait a frame; restSeconds
    // returns 0 while any are there.
    queue.swap(_destroyQueue);
    for (auto& h : queue) {
        Node* node = h.get();
        if (!node) continue;
        node->runDestroyHooks();
        node->detach(); // the returned owner frees the subtree here
    }
}

void App::pause(bool paused) {
    _paused = paused;
    forEachLiveComponent([paused](Component& c) { c.onApplicationPause(paused); });
}

void App::quit() {
    if (_quitRequested) return;
    _quitRequested = true;
    forEachLiveComponent([](Component& c) { c.onApplicationQuit(); });
}

void App::post(std::function<void()> fn) {
    std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(fn));
    // Called with the posted lock held, so a waker must not call post: it would wait for that lock
    // forever.
    wake();
}

void App::wake() {
    std::lock_guard lock(_wakerMutex);
    if (_waker) _waker();
}

void App::setWaker(std::function<void()> waker) {
    // wake holds this lock while it calls the waker, so once setWaker returns the old one is no
    // longer running.
    std::lock_guard lock(_wakerMutex);
    _waker = std::move(waker);
}

void App::runPosted() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postedMutex);
        // Swapping lets callbacks run without the lock. One that posts again adds to the next
        // frame's batch, so this loop cannot go on endlessly.
        posted.swap(_posted);
    }
    _ranPosted = !posted.empty();
    for (auto& fn : posted) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::error(std::string("posted callback failed: ") + e.what());
        }
    }
}

} // namespace Engine
