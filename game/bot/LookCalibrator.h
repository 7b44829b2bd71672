#pragma once
// Learns how look input turns the camera: the direction and the degrees per unit on each axis,
// from what the bot asked for and how far the camera then turned. The bot turns "like a mouse"
// through the input values, and this keeps its aim right whatever scale the look applies.
namespace game {

class LookCalibrator {
 public:
  // Asked: degrees the bot wanted last frame (towards the right, upwards); seen: how far the
  // camera turned since, measured the same way.
  void Observe(float askedYaw, float askedPitch, float seenYaw, float seenPitch);
  // Input values that should turn the camera by these degrees, given `unitDegrees` per unit
  // of input as the look claims.
  float YawInput(float degrees, float unitDegrees) const;
  float PitchInput(float degrees, float unitDegrees) const;
  float yawGain() const { return _yaw.Gain(); }
  float pitchGain() const { return _pitch.Gain(); }

 private:
  struct Axis {
    float sign = 1.0f;
    float logGain = 0.0f;  // observed degrees per asked degree, in log
    int votes = 0, samples = 0;
    // Once the estimate holds, turns far off it are someone else's (the aim assist turns the
    // view too) and are left out, unless they keep coming with nothing else in between.
    int inBand = 0, outOfBand = 0;
    bool settled = false;
    float Gain() const;
    void Observe(float asked, float seen);
  };
  Axis _yaw, _pitch;
};

}  // namespace game
