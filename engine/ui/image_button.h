#pragma once
// The image button: a normal and a pressed image, an id, "press" and "release" events.
// A press takes the touch's focus; the pressed image shows while the finger is on the
// button; "release" comes only when the touch ends inside it. A disabled button lets
// touches pass as if it were not there.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/group.h"
#include "engine/display/image_rect.h"
#include "engine/kit/scene_kit.h"

namespace engine {

class ImageButton;

enum class ButtonPhase { Press, Release };

struct ButtonEvent {
    ButtonPhase phase;
    std::string id;
    ImageButton* target = nullptr;
};

struct ImageButtonSpec {
    std::string defaultFile;
    std::string overFile;  ///< empty: the normal image in both states
    float width = 0, height = 0;
    float x = 0, y = 0;  ///< centre
    std::string id;
    std::function<void(const ButtonEvent&)> onEvent;
};

class ImageButton : public Group {
public:
    /// Makes the button and inserts it into `parent`; its events are guarded by the kit.
    static std::shared_ptr<ImageButton> make(SceneKit& kit, Group& parent, ImageButtonSpec spec);

    ImageButton(SceneKit& kit, ImageButtonSpec spec);

    bool isEnabled = true;
    const std::string& id() const { return spec_.id; }
    bool isPressed() const { return pressed_; }
    ImageRect& normalImage() { return *normal_; }
    ImageRect& pressedImage() { return *over_; }
    void setOnEvent(std::function<void(const ButtonEvent&)> fn) { spec_.onEvent = watch_.guard(std::move(fn)); }

private:
    bool handleTouch(const TouchEvent& e);
    void showPressed(bool pressed);
    bool inside(float x, float y) const;
    void emit(ButtonPhase phase);

    TouchDispatcher& touches_;
    ScopeWatch watch_;
    ImageButtonSpec spec_;
    std::shared_ptr<ImageRect> normal_, over_;
    bool pressed_ = false;
    bool tracking_ = false;
};

}  // namespace engine
