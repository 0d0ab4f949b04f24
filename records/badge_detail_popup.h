#pragma once
// The badge grid's detail pop-up: the frame with its close mark, the badge's big art, its
// name, description and status. The pieces are built once per visit, hidden, and reused by
// every opening; only the description is made anew each time.
//
// Opening: the pieces grow from the screen's centre and bounce (full size, 0.8, full, 0.9,
// full), the texts keeping their places on the frame, while the veil behind rises to 0.8 and
// swallows every touch. Closing shrinks them back and lowers the veil. A close tapped while
// the opening still runs stops every tween of the opening where it stands, so no later
// bounce step or veil rise can outlast the close, and shrinks from there.
#include <map>
#include <memory>
#include <string>

#include "engine/kit/scene_kit.h"
#include "engine/ui/paragraph.h"
#include "shell/app.h"

namespace pellorim {

struct BadgeDetail {
    bool unlocked = false;
    std::string art;  ///< the badge's own art, shown when unlocked
    std::string name;
    std::string description;
};

class BadgeDetailPopup {
public:
    /// Builds the hidden pieces in front of what `group` holds so far; `veil` is the
    /// screen's touch blocker.
    BadgeDetailPopup(App& app, engine::SceneKit& kit, engine::Group& group, std::shared_ptr<engine::Rect> veil);

    /// `showBadgeDetail`.
    void open(const BadgeDetail& detail);
    /// `closeBadgeDetail`; the close area's tap.
    void close();
    /// From the start of an opening until the end of its close.
    bool isOpen() const { return open_; }

private:
    /// The description at a size, at the screen's centre.
    std::shared_ptr<engine::Paragraph> makeDescription(const std::string& text, float size);
    void bounce(std::size_t step);
    void finishClose();
    void stopTweens();
    void scaleTo(engine::DisplayObject& piece, float scale, double ms, std::function<void()> onComplete = nullptr);
    void scaleTextTo(engine::DisplayObject& text, float fullY, float scale, double ms);

    App& app_;
    engine::SceneKit& kit_;
    engine::Group& group_;
    std::shared_ptr<engine::Rect> veil_;
    std::shared_ptr<engine::ImageRect> frame_, closeArea_;
    std::map<std::string, std::shared_ptr<engine::ImageRect>, std::less<>> arts_;  ///< by file
    std::shared_ptr<engine::Text> title_, status_;
    std::shared_ptr<engine::Paragraph> description_;
    std::shared_ptr<engine::ImageRect> shownArt_;
    bool open_ = false;
};

}  // namespace pellorim
