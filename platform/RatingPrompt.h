#pragma once
#include "platform/Service.h"
#include "platform/Signal.h"

namespace platform {

// How the player left the rate-the-app prompt.
enum class RatingChoice { Rated, Feedback, Closed };
const char* toString(RatingChoice choice);

// The rate-the-app prompt. The player's choice arrives as an event on a later frame.
class RatingPrompt : public Service {
public:
    virtual void show() = 0;
    virtual bool showing() const = 0;
    Signal<RatingChoice>& chosen() { return chosen_; }

protected:
    void raise(RatingChoice choice) const { chosen_.emit(choice); }

private:
    Signal<RatingChoice> chosen_;
};

// Records every request; a test or the runner answers for the player.
class HeadlessRatingPrompt : public RatingPrompt {
public:
    void show() override;
    bool showing() const override { return showing_; }

    // The player's answer to the open prompt, delivered on the next frame; false when none is open.
    bool answer(RatingChoice choice);
    int timesShown() const { return timesShown_; }

    void frameBegin() override;
    void describe(std::ostream& out) const override;

private:
    bool showing_ = false;
    int timesShown_ = 0;
    bool answered_ = false;
    RatingChoice answer_ = RatingChoice::Closed;
};

}  // namespace platform
