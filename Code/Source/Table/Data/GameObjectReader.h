/// Turns the object blocks of table and minigame files into game objects.
#pragma once

#include "Game/BeanType.h"

#include <memory>

class GameObject;
class Parser;

/// Reads one block, tags included. Null, with a report, for a block that is unknown or cannot be built.
std::unique_ptr<GameObject> ReadGameObject(Parser& parser);

/// Reads a keyword and a bean's colour word. An unknown word is white.
EBeanType ReadBeanType(Parser& parser);
