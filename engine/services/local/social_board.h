#pragma once
// The in-app board of the local social-gaming service: a charcoal panel over a dim layer
// with a gold title and rows (leaderboards, achievements or both). While it is open it
// takes every touch, tap and key; a tap anywhere or the "back" key (its "up", after its
// "down") closes it. A tap only closes it when its touch began on the board, so the
// release that opened it does not close it again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/modal_overlay.h"

namespace engine {

struct BoardLine {
    enum class Kind { Heading, Row, Note };
    Kind kind = Kind::Row;
    std::string left;
    std::string right;  ///< rows only: right-aligned (a score)
};

struct BoardPage {
    std::string title;
    std::string subtitle;
    std::vector<BoardLine> lines;
};

class SocialBoard : public ModalOverlay {
public:
    /// Rows beyond this are summed up in one last note.
    static constexpr size_t kMaxLines = 14;

    /// Opens the board in front of everything on the stage's overlay, on a kit inside
    /// the owner's.
    static std::shared_ptr<SocialBoard> show(SceneKit& owner, BoardPage page);

    SocialBoard(std::unique_ptr<SceneKit> kit, BoardPage page);

    void close() { closeOverlay(); }

private:
    void build();
    void addLine(const BoardLine& line, float y);
    void onBack() override { close(); }
    void onOutsideTap() override { close(); }

    BoardPage page_;
};

}  // namespace engine
