#pragma once
// How the round's long-lived pieces (its system listener, the suspension panel) reach the
// question that is showing. The scene hands out a weak reference to one of these; once the
// question is gone the reference is empty, and every call also checks that the question's
// kit still runs.
namespace pellorim {

class QuestionHandle {
public:
    virtual ~QuestionHandle() = default;
    /// Closes the question's tagline connection; false when it was not open.
    virtual bool closeTaglines() = 0;
    /// The four answer buttons' enabled flags (the panels clear and set them).
    virtual void setAnswersEnabled(bool enabled) = 0;
    /// The quit's end of the question: `nextQuestion` does nothing from now on, the key
    /// listener goes, the change to the menu is asked for and the question's kit ends, so
    /// nothing of the question runs in the rest of this frame either.
    virtual void leaveForMenu() = 0;
};

}  // namespace pellorim
