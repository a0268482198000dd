#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editing/editing_document.h"
#include "files/story_format.h"
#include "bytes.h"
#include "scratch_folder.h"
#include "story_builder.h"
#include "story_snapshot.h"

namespace talevorn::testing {

// A document over an emptied story at event 1, with a folder of its own.
class EditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStory();
    document.FirstActivation();
  }

  // The story as "Zapisz" would write it as a project now, as bytes.
  std::string ProjectBytes() {
    const StoryFields& fields = document.Fields();
    SaveStory(kProjectFormat, folder / "written.prj", fields.title, fields.author, fields.stateSaving);
    return ReadBytes(folder / "written.prj");
  }

  ScratchFolder folder;
  EditingDocument document;
};

}  // namespace talevorn::testing
