#pragma once
// One point of a level in the converter's new form: the mat, two bends, the end, two chains and the timing.

#include <glm/glm.hpp>

#include <cstdint>

class ChuanXML {
  public:
    glm::vec2 mat{0.0f};
    glm::vec2 b1{0.0f};
    glm::vec2 b2{0.0f};
    glm::vec2 be{0.0f};
    glm::vec2 chan1{0.0f};
    glm::vec2 chan2{0.0f};
    glm::vec2 chane{0.0f};
    int type = 1;
    int thread = 1;
    float time = 2.0f;
    float delay = 0.3f;
    int dele = 0;
    float timeturn = 0.0f;

    ChuanXML() = default;
    ChuanXML(glm::vec2 mat, glm::vec2 b1, glm::vec2 b2, glm::vec2 be, glm::vec2 chan1, glm::vec2 chan2,
             glm::vec2 chane, int type, int thread, float time, float delay, int dele, float timeturn)
        : mat(mat),
          b1(b1),
          b2(b2),
          be(be),
          chan1(chan1),
          chan2(chan2),
          chane(chane),
          type(type),
          thread(thread),
          time(time),
          delay(delay),
          dele(dele),
          timeturn(timeturn) {}
};
