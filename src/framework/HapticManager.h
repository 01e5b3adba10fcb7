/// The player's switch for haptic feedback. Requests reach the platform only while it is on; clearing up always does.
#pragma once

namespace dunmarrow {

enum FeedbackImpactStyle { FEEDBACK_IMPACT_LIGHT, FEEDBACK_IMPACT_MEDIUM, FEEDBACK_IMPACT_HEAVY };
enum FeedbackNotificationType { FEEDBACK_SUCCESS, FEEDBACK_WARNING, FEEDBACK_ERROR };

class HapticManager {
public:
    static HapticManager* getInstance();

    bool getHaptic() const { return on_; }
    void setHaptic(bool on);

    void createFeedbackImpact(FeedbackImpactStyle style);
    void generateFeedbackImpact();
    void destroyFeedbackImpact();
    void createFeedbackNotification();
    void generateFeedbackNotification(FeedbackNotificationType type);
    void destroyFeedbackNotification();
    void createFeedbackSelection();
    void generateFeedbackSelection();
    void destroyFeedbackSelection();
    void destroyAllFeedback();

private:
    HapticManager();

    bool on_;
};

}  // namespace dunmarrow
