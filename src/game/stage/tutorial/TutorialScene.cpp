#include "game/stage/tutorial/TutorialScene.h"

namespace dunmarrow {

TutorialScene* TutorialScene::create() {
    auto* scene = make<TutorialScene>();
    scene->init();
    return scene;
}

}  // namespace dunmarrow
