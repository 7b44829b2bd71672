#pragma once
// The platform's in-app review: the game asks for a review flow, then launches it with what the
// request handed back. A desktop has no such service, so by default every request fails at once
// and the caller falls back to the store page.
#include <functional>
#include <string>

namespace sdk {

// What a successful request hands to the launch.
struct ReviewInfo {
  std::string token;
};

class ReviewPlatform {
 public:
  using RequestCallback = std::function<void(bool ok, const std::string& error, ReviewInfo info)>;
  using LaunchCallback = std::function<void(bool ok, const std::string& error)>;

  virtual ~ReviewPlatform() = default;
  // Answers once, on the main thread, now or in a later frame.
  virtual void RequestReviewFlow(RequestCallback done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) = 0;
};

class Review {
 public:
  Review() = delete;

  // The error every request of the default gets.
  static constexpr const char* kNoService = "NoReviewService";

  static ReviewPlatform& Current();
  static void SetCurrent(ReviewPlatform* platform);  // not owned; nullptr: back to the default

  static void ResetForTests();
};

}  // namespace sdk
