#pragma once
// Scenes by name. A scene is a builder function that makes its objects; loading one destroys every object
// whose root is not kept and then runs the builder, at the end of the frame. A background load spreads the
// scene's preparation over frames and reports its progress; the current scene runs on meanwhile, unless the
// load is behind a cover (see loadAsync).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A background load that is being followed.
class SceneLoad {
  public:
    explicit SceneLoad(std::string scene) : scene_(std::move(scene)) {}
    const std::string& scene() const { return scene_; }
    // 0 to 1; 1 once the scene has been built.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

  private:
    friend class Scenes;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool behindCover_ = false;
    size_t preparedSteps_ = 0;
    std::vector<std::function<void()>> preparation_;
};

class Scenes {
  public:
    using Builder = std::function<void()>;
    // Work that readies a scene before it is built (decoding its pictures, say), one piece per frame.
    using Preparer = std::function<std::vector<std::function<void()>>(const std::string& scene)>;

    static void add(std::string name, Builder builder);
    static bool has(std::string_view name);
    static void setPreparer(Preparer preparer);
    // Runs at every scene change after the objects of the scene before are gone and before the next is
    // built: where what only the old scene used can be let go before the new one takes its own.
    static void setBetweenScenes(std::function<void()> between);
    // Runs when a scene is said to be coming (`expect`): where work that readies it can start early.
    static void setAhead(std::function<void(const std::string& scene)> ahead);

    // Builds `name` at the end of this frame. An unknown name is logged and changes nothing.
    static void load(std::string name);
    // With `behindCover` the caller hides the whole screen until the scene is built. The scene shown then
    // goes as soon as the first piece of preparation has run (where a preparer takes hold of what both scenes
    // use), so that what only it used is let go before the next scene's pictures are read.
    static std::shared_ptr<SceneLoad> loadAsync(std::string name, bool behindCover = false);
    // Says that `name` will be loaded soon, so that the work that readies it may begin before the load. With
    // `behindCover` the whole screen is hidden from now on: the scene shown goes at this frame's turn, once
    // the work begun has taken hold of what both scenes use, so that its pictures leave before the next are
    // read.
    static void expect(const std::string& name, bool behindCover = false);
    // The scene built last, or empty before the first.
    static const std::string& current();
    // The scene a background load is readying, or empty.
    static const std::string& loadingTo();
    // True from a load request until its scene has been built.
    static bool loading();

    // The frame's turn: advances background loads and builds a requested scene. Registered by the engine.
    static void run();
    static void clear();

  private:
    // Destroys every object whose root is not kept and runs the between-scenes work.
    static void leave();
    static void build(const std::string& name);
};

}  // namespace qm
