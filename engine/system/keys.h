#pragma once
// Hardware-key listeners. Every listener hears every key event; the event counts as
// consumed when any of them says so, and an unconsumed event gets the default handling.
#include <functional>

#include "engine/base/listener_list.h"
#include "engine/base/key_event.h"

namespace engine {

using KeyListener = std::function<bool(const KeyEvent&)>;

class Keys {
public:
    ListenerId addListener(KeyListener fn, Scope* scope = nullptr) { return list_.add(std::move(fn), scope); }
    void removeListener(ListenerId id) { list_.remove(id); }
    size_t listenerCount() const { return list_.count(); }

    /// A modal listener (an alert on screen) takes the keys from everything under it: while
    /// one is registered, only the modal listeners hear key events.
    ListenerId addModalListener(KeyListener fn, Scope* scope = nullptr) { return modal_.add(std::move(fn), scope); }
    void removeModalListener(ListenerId id) { modal_.remove(id); }

    /// What happens to a key nobody consumed.
    void setDefaultHandler(std::function<void(const KeyEvent&)> fn) { default_ = std::move(fn); }

    /// Returns whether a listener consumed the event.
    bool dispatch(const KeyEvent& event) {
        const bool consumed = modal_.count() > 0 ? modal_.dispatch(event) : list_.dispatch(event);
        if (!consumed && default_) default_(event);
        return consumed;
    }

private:
    ListenerList<KeyEvent> list_;
    ListenerList<KeyEvent> modal_;
    std::function<void(const KeyEvent&)> default_;
};

}  // namespace engine
