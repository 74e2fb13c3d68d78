#pragma once

#include <QString>

#include <memory>

class Project;
class QWidget;

// Opens the project at path off the window's thread: every inspection of a large project is
// read now, which takes a while. A progress window over parent shows once the opening has taken
// a moment and offers "Abbrechen"; until the opening ends the windows that were there take no
// input. The inspections read are handed to the window's thread. Null when the user cancelled:
// no project is open then and nothing was written.
std::unique_ptr<Project> openProjectWithProgress(const QString &path, QWidget *parent);
