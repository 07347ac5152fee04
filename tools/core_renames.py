#!/usr/bin/env python3
"""Moves every source file of the tree from the old core headers and class names to the new ones.

Run from the repository root (python3 tools/core_renames.py); running it again changes nothing.
- A renamed header's include line is rewritten.
- A split header's include line becomes the includes of the topic headers whose names the file uses.
- A renamed class is renamed outside string literals: the old names stay where they are shown or
  stored (object names, registry keys, error rows).
"""
import os
import re
import sys

RENAMED_HEADERS = {
    "core/MDIForm1.h": "core/MainWindow.h",
    "core/Misclenous.h": "core/AgeCalculation.h",
    "core/NumToText.h": "core/AmountInWords.h",
    "core/MYSQLANDSQL.h": "core/SqlDialect.h",
    "core/modDownLoad.h": "core/UpdateDownload.h",
    "core/Misc_AgeCal.h": "core/AgeCalculator.h",
    "core/Misc_NoConv.h": "core/NumberConversion.h",
}

SPLIT_HEADERS = {
    "core/FormFuction.h": {
        "core/Lookups.h": ["FndMaxValue", "FndMinValue", "FndValue", "UpdTable"],
        "core/Lists.h": ["FillCombo", "ListItemData", "FillSrvGroups", "FillGroupSrv", "FillLabSpecTypes",
                         "FillNumCombo", "FillVerifyOpt", "FillVcTypeList", "FillLocationList", "kVcTypeTavk",
                         "kVcTypeBilled", "kLocationTavk"],
        "core/PatientFrame.h": ["ClearPatInfo", "FndPatInfo", "PatNavigation"],
        "core/ItemFrame.h": ["ClearItemInfo", "FndItemByName", "CalcAmount", "LessPercent"],
        "core/PrintLogs.h": ["InsPrintLog", "IsPrinted", "LogPrinting"],
        "core/StoreStock.h": ["UpdStock", "SumTranscQty", "UpdPurchaseRate", "FndSubItmSrNo", "ChkStoreMonth",
                              "FndFixItemDetail"],
        "core/LabReportQuery.h": ["GenLabRptQry"],
        "core/FormHelpers.h": ["ChkDateInPeriod", "KeepDigits", "SetWhiteBack", "SetDatePicker", "FndVersion",
                               "SelAllText", "PutAcInVcEntry", "FndDiscForAll"],
    },
    "core/BasicMod.h": {
        "core/Startup.h": ["Main", "ShowBroadcastMsg", "LoadLastClosedMonth", "setLoginFormLauncher"],
        "core/DbConnect.h": ["DbConct", "MainConnectionString", "FndRptLogon", "KillOldProcess", "IdleClock",
                             "setIdleClock", "idleClock"],
        "core/ErrorLog.h": ["SaveErrorLog", "logAndShow", "RollbackCn", "RollbackMain"],
        "core/ActivityLog.h": ["cEvent"],
        "core/ServerTime.h": ["FndServerTime", "FndServerNow", "FndComputerName", "SetCurrentTime",
                              "UpdCurrentTime"],
        "core/PatientHistory.h": ["InsertIntoPatHistory"],
        "core/PasswordScrambling.h": ["EncodePwd", "DecodePwd"],
    },
    "core/BasicModUtils.h": {
        "core/FormHelpers.h": ["CenterForm", "ScrollDown", "WaitLoop", "SplitDiscount"],
        "core/DateChecks.h": ["FmtDateTime", "FormatDateBox", "ChkCurrentTime", "ChkPeriodDate"],
        "users/RightsCheckBoxes.h": ["TickLoginRights", "TickRightCheckBox"],
        "core/DriveSerial.h": ["FndDriveSerial", "DriveFolder"],
        "core/WindowHelpers.h": ["PurgeTempFiles"],
    },
}

CLASSES = {"MDIForm1": "MainWindow", "Misc_AgeCal": "AgeCalculator", "Misc_NoConv": "NumberConversion"}

INCLUDE = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"(.*)$')
# String and character literals, kept as they are.
LITERAL = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n]){1,4}\'')
CLASS_NAME = re.compile(r"\b(" + "|".join(map(re.escape, CLASSES)) + r")\b")


def rename_outside_literals(line):
    out, pos = [], 0
    for m in LITERAL.finditer(line):
        out.append(CLASS_NAME.sub(lambda c: CLASSES[c.group(1)], line[pos:m.start()]))
        out.append(m.group(0))
        pos = m.end()
    out.append(CLASS_NAME.sub(lambda c: CLASSES[c.group(1)], line[pos:]))
    return "".join(out)


def uses(text, names):
    return any(re.search(r"\b" + re.escape(n) + r"\b", text) for n in names)


def convert(path, text, includers=()):
    lines = text.split("\n")
    # A header keeps what the files including it read through it.
    body = "\n".join(l for l in lines + list(includers) if not INCLUDE.match(l))
    included = {m.group(2) for m in map(INCLUDE.match, lines) if m}
    own = os.path.splitext(path)[0] + ".h"
    split = False
    out = []
    for line in lines:
        m = INCLUDE.match(line)
        if not m:
            out.append(rename_outside_literals(line))
            continue
        header = m.group(2)
        if header in RENAMED_HEADERS:
            new = RENAMED_HEADERS[header]
            if new not in included or new == header:
                out.append(m.group(1) + '"' + new + '"' + m.group(3))
                included.add(new)
        elif header in SPLIT_HEADERS and header in SPLIT:
            split = True
            for new, names in SPLIT_HEADERS[header].items():
                if new in included or new == own or not uses(body, names):
                    continue
                out.append(m.group(1) + '"' + new + '"')
                included.add(new)
        else:
            out.append(line)
    return "\n".join(sorted_includes(out) if split else out)


def sorted_includes(lines):
    """Each run of quoted include lines in order, as the tree keeps them."""
    out, run = [], []
    for line in lines + [None]:
        if line is not None and line.startswith('#include "'):
            run.append(line)
            continue
        out.extend(sorted(run))
        run = []
        if line is not None:
            out.append(line)
    return out


SPLIT = set(SPLIT_HEADERS)


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d != ".git" and not d.startswith("build")]
        for name in files:
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, root), path, f.read()


def main(root):
    files = list(sources(root))
    # Lines of the files that include each header, by the header's file name.
    includers = {}
    for _, _, text in files:
        lines = text.split("\n")
        for m in filter(None, map(INCLUDE.match, lines)):
            includers.setdefault(os.path.basename(m.group(2)), []).extend(lines)
    for rel, path, text in files:
        theirs = includers.get(os.path.basename(rel), []) if rel.endswith(".h") else []
        new = convert(rel, text, theirs)
        if new != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            print("changed", rel)


if __name__ == "__main__":
    args = sys.argv[1:]
    # --only H1,H2: split only those headers (the others keep their include lines).
    if args and args[0] == "--only":
        SPLIT = set(args[1].split(","))
        args = args[2:]
    main(args[0] if args else ".")
