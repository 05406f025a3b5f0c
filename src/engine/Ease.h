#pragma once
// The named ease curves that tweens and animations shape their progress with. Each maps progress 0..1 to an
// eased 0..1 (back and elastic overshoot on the way); every curve starts at 0 and ends at 1 exactly.

#include <optional>
#include <string_view>

namespace qm {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased value of progress `t`; `t` is clamped to 0..1.
float ease(Ease curve, float t);

// "linear", "ease-out-back", "ease-in-out-quad" and so on. Case, '-', '_' and blanks are ignored, so
// "easeOutBack" and "ease out back" name the same curve; "quadratic" may stand for "quad", and a bare
// "ease-in", "ease-out" or "ease-in-out" means the quadratic one.
std::optional<Ease> easeNamed(std::string_view name);
// The canonical name, such as "ease-in-out-sine".
std::string_view easeName(Ease curve);

}  // namespace qm
