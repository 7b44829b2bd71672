/*
 * Supplies the review platform in force: the one last set, or a built-in default that answers with
 * failure before the call returns.
 */
#include "sdk/review/Review.h"

namespace sdk {
namespace {

// No review service on this machine: every request fails.
class NoReviewPlatform final : public ReviewPlatform {
 public:
  void RequestReviewFlow(RequestCallback done) override {
    if (done) done(false, Review::kNoService, {});
  }
  void LaunchReviewFlow(const ReviewInfo&, LaunchCallback done) override {
    if (done) done(false, Review::kNoService);
  }
};

NoReviewPlatform g_noReview;
ReviewPlatform* g_review = nullptr;

}  // namespace

// Chosen afresh on each call, so a reference kept across SetCurrent still names the former
// platform.
ReviewPlatform& Review::Current() { return g_review ? *g_review : g_noReview; }

void Review::SetCurrent(ReviewPlatform* platform) { g_review = platform; }

void Review::ResetForTests() { g_review = nullptr; }

}  // namespace sdk
