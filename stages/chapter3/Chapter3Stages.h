#pragma once

// Hands chapter 3's stage classes to the stage factory.
void registerChapter3Stages();
