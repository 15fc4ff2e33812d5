#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <map>

class QWidget;

// Counts the paint events of a top level and every widget inside it, by object name.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& topLevel);

    // Paint events per widget since the last reset(), widgets that painted nothing left out.
    // Keyed by object name; an unnamed widget counts under its nearest named ancestor's name
    // followed by '/' and its class (a push button's or a label's internals, should any paint).
    const std::map<QString, int>& counts() const { return counts_; }
    void reset() { counts_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, QString> names_;
    std::map<QString, int> counts_;
};
