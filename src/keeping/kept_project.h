#pragma once

// The story in the tables as a project file among the program's own: the
// journal's copies and the backups of work left unsaved.

#include <string>

#include "editing/story_fields.h"
#include "files/private_folder.h"

namespace talevorn {

// Writes file `name` in the folder, owner-only, with the events "Zapisz"
// would write. EventCount belongs to the files the user opens and saves, so
// it is as it was afterwards, whether the writing succeeds or fails.
void WriteKeptProject(const PrivateFolder& folder, const std::string& name, const StoryFields& fields);

}  // namespace talevorn
