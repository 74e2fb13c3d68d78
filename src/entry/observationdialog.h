#pragma once

#include "model/records.h"

#include <QDialog>

#include <memory>

class Investigation;
class QTime;

// The observation dialog of a coding standard, as its callers use it: fill it with setTime,
// setDamage or setPhoto, run it with exec() and read damage() when it was accepted. Each
// standard's dialog decides which fields its codes open.
class ObservationDialog : public QDialog
{
    Q_OBJECT

public:
    // The video time of a new observation; nothing on the form changes.
    virtual void setTime(const QTime &time) = 0;
    // Edits an existing observation. Fields the user leaves alone keep the record's values.
    virtual void setDamage(const ObservationRecord &record) = 0;
    // Starts a photo observation at the video time; its code cannot be changed.
    virtual void setPhoto(const QTime &time) = 0;
    // The observation as the form holds it.
    virtual ObservationRecord damage() const = 0;

protected:
    explicit ObservationDialog(QWidget *parent = nullptr);
};

// The observation dialog for the inspection's standard: the EN-family and DanDas dialog, or the
// ISYBAU 2001 / ATV one. Null for free text, which has no codes. The inspection is not owned and
// must outlive the dialog.
std::unique_ptr<ObservationDialog> makeObservationDialog(Investigation *inspection, QWidget *parent = nullptr);
