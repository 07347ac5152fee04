#pragma once
// The report layer in one include: documents and their data, laid-out pages, printing and
// exports, the document registry and the viewer.
#include "platform/report/Data.h"
#include "platform/report/Document.h"
#include "platform/report/Output.h"
#include "platform/report/Page.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
