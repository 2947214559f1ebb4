// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// What the C++ side asks of the page (platform/web/bridge.js, over web/dom.js). Elements are
// numbered handles to the page's nodes; 0 is none. A text the page returns is malloc'ed: take it
// with platform::web::taken().

#include <string>

extern "C" {
// Builds the screen's page; its root's handle, or 0 for a screen the page has no design for.
int paDomLoad(const char* screen);
// Removes a screen's page (or an overlay) with everything in it.
void paDomRemove(int handle);
// The first node of that name under root fitting the element kind (-1: any), 0 if none. With
// activeOnly, nodes whose own flag is off are passed by with all they hold.
int paDomFind(int root, const char* name, int kind, int activeOnly);
// A property of a node, as text; null when the node is gone.
char* paDomGet(int handle, const char* property);
// Sets it; 0 when the node is gone.
int paDomSet(int handle, const char* property, const char* value);
// The page's answer to a question of the script driver (dump, texts, …), lines of text.
char* paDomQuery(const char* question, int root);
// Copies a node beside the original (a scene node's copy); the copy's handle.
int paDomCopy(int handle);
// An overlay of the services ("AdOverlay", "BannerStrip", "ReviewSheet") over the screen.
int paDomOverlay(const char* kind, const char* unitId);
// The catalogue's text for the person's language.
char* paTranslate(const char* context, const char* source);
// The app has quit: the page leaves it.
void paAppQuit(int code);
// The engine wants a frame at this time of the clock (seconds), or none (negative).
void paWantFrame(double at);
// The app's developer log and error channel.
void paLog(const char* line, int error);
}

namespace platform::web {
// The page's text, freed; "" for null.
std::string taken(char* text);
// Whether the page answered at all (a node that is gone answers null).
inline bool answered(const char* text) { return text != nullptr; }
}  // namespace platform::web
