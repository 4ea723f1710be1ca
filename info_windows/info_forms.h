#pragma once
// The five information windows.
#include "app/tform.h"

class TForm7 : public TForm {  // Version
    Q_OBJECT
public:
    explicit TForm7(QWidget *owner);
};

class TForm8 : public TForm {  // Credits
    Q_OBJECT
public:
    explicit TForm8(QWidget *owner);
};

class TForm9 : public TForm {  // Known bugs
    Q_OBJECT
public:
    explicit TForm9(QWidget *owner);
};

class TForm10 : public TForm {  // Support
    Q_OBJECT
public:
    explicit TForm10(QWidget *owner);
};

class TForm13 : public TForm {  // What's new
    Q_OBJECT
public:
    explicit TForm13(QWidget *owner);
};

extern TForm7 *Form7;
extern TForm8 *Form8;
extern TForm9 *Form9;
extern TForm10 *Form10;
extern TForm13 *Form13;
