/*
 * Moves the weather icon by small steps that follow the HUD's day time, and sets its size only
 * while that time is exactly zero. A change of isScale during the day therefore shows at the next
 * day's start. Without a CommonObjectScript above it the icon stays at its first point.
 */
#include "frame/IconWeatherController.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"

qm::SpritePtr IconWeatherController::picture(const std::string& weather) {
    return qm::Runtime::sprite(kPictures + weather);
}

void IconWeatherController::start() {
    common = object().getInParent<CommonObjectScript>();
    restart();
    // isScale is left as the HUD set it from the first day's weather, so a sunny first day shows enlarged.
    isEncrease = true;
    scale = 1.0f;
}

void IconWeatherController::restart() {
    object().setLocalPosition(glm::vec3(glm::vec2(positionsMove[0]), 0.0f));
}

void IconWeatherController::lateUpdate() {
    if (!common) return;
    const float t = common->countTimeOneDay;
    const float leg = static_cast<float>(timeOfday);
    const float dt = qm::Time::delta();
    if (t == 0.0f) {
        restart();
        if (isScale) {
            object().setLocalScale(glm::vec3(MaxScale));
        } else {
            scale = MinScale;
            isEncrease = true;
            object().setLocalScale(glm::vec3(1.0f));
        }
        return;
    }
    glm::vec2 step{0.0f};
    // Each leg covers its distance in 8 s: the first 75 px at 9.375 px a second, from (-75, -50)
    // to (0, -50). The 50 and 75 here must agree with the gaps between the points in
    // positionsMove.
    if (t < leg)
        step = {75.0f / leg * dt, 0.0f};
    else if (t < 2.0f * leg)
        step = {50.0f / leg * dt, 50.0f / leg * dt};
    else
        step = {0.0f, 75.0f / leg * dt};
    stepMove = glm::vec3(step, 0.0f);
    object().setLocalPosition(object().localPosition() + stepMove);
}
