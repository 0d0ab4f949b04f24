#pragma once
// The more-games screen of every platform but Android: the full and the lite edition of
// Tarvolo on two pages of a slide pager, each opening its store page, and the studio's
// button. Built whole when the scene is made, like the other pager screens.
#include <memory>
#include <string>

#include "menus/more_games_screen.h"
#include "shell/slide_pager.h"

namespace pellorim {

class MoreGamesScene : public MoreGamesScreen {
public:
    MoreGamesScene(App& app, engine::SceneKit& kit);
    std::shared_ptr<engine::Group> create() override { return group_; }
    bool hasCleanUp() const override { return true; }
    void cleanUp() override { pager_->cleanUp(); }

private:
    struct Edition {
        const char* art;
        const char* event;
        std::string link;
    };
    /// A page with the edition's image; a tap opens its store page, and only the first tap
    /// of this visit clicks.
    std::shared_ptr<engine::Group> editionPage(const Edition& edition, bool& clicked);

    std::unique_ptr<SlidePager> pager_;
    bool fullClicked_ = false, liteClicked_ = false;
};

}  // namespace pellorim
