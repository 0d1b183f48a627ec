#pragma once
#include <QEvent>
#include <QObject>

#include <functional>

// Runs `handler` for every event of `type` that reaches `target`, before
// the target handles it (the target still does). The hook lives as long as
// the target.
void OnEvent(QObject& target, QEvent::Type type, std::function<void(QEvent&)> handler);
