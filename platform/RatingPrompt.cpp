/*
 * Holds the player's choice between answer() and the next frameBegin(), which closes the prompt
 * and raises the event; a second answer before then is refused.
 */
#include "platform/RatingPrompt.h"

namespace platform {

const char* toString(RatingChoice choice) {
    switch (choice) {
        case RatingChoice::Rated: return "rated";
        case RatingChoice::Feedback: return "feedback";
        case RatingChoice::Closed: return "closed";
    }
    return "?";
}

void HeadlessRatingPrompt::show() {
    ++timesShown_;
    showing_ = true;
}

bool HeadlessRatingPrompt::answer(RatingChoice choice) {
    if (!showing_ || answered_) return false;
    answered_ = true;
    answer_ = choice;
    return true;
}

void HeadlessRatingPrompt::frameBegin() {
    if (!answered_) return;
    // Cleared before the event, so a listener can call show() again and the new prompt stays open.
    answered_ = false;
    showing_ = false;
    raise(answer_);
}

void HeadlessRatingPrompt::describe(std::ostream& out) const {
    if (showing_) out << "rating prompt: open\n";
}

}  // namespace platform
