/*
 * Computes button tops in one running pass. With only option 2 offered, top[1] and top[2] are 168
 * and top[3] is 208.
 */
#include "player/option_stack.h"

namespace talevorn::player {

std::array<int, kOptions + 1> OptionTops(const engine::Offered& offered) {
  std::array<int, kOptions + 1> top{};
  int buttonTop = kFirstOptionTop;
  top[1] = kFirstOptionTop;
  for (int k = 1; k <= kOptions; ++k) {
    if (offered[k]) buttonTop += kOptionStep;
    if (k < kOptions) top[k + 1] = buttonTop;
  }
  return top;
}

}  // namespace talevorn::player
