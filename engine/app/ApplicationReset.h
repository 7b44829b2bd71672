#pragma once
// Inside the application services: each source file forgets its own state for ResetForTests.
namespace engine::Application::detail {

void ResetLocale();
void ResetUrlOpener();
void ResetDeviceId();

}  // namespace engine::Application::detail
