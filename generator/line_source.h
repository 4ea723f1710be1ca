#pragma once
// Where the name generator takes its entries from: anything that can hand out
// displayed line i of a pane.
#include <QString>

class LineSource {
public:
    virtual ~LineSource() = default;
    // Displayed line index, at most 4096 characters; an empty text past the end.
    virtual QString line(int index) = 0;
};
