#include "player/DrawingOrder.h"

namespace qv {

void drawOver(Node& part, const Node& body, bool isOver) {
    Node* aircraft = part.parent();
    if (!aircraft || aircraft != body.parent())
        return;
    const std::size_t bodyIndex = *aircraft->indexOf(body);
    if ((*aircraft->indexOf(part) > bodyIndex) != isOver)
        aircraft->addChildAt(part.shared_from_this(), bodyIndex);
}

} // namespace qv
