-- Fixed assets.

-- The asset sheet, one asset line per row, loaded into the year's database outside the program: the
-- columns the code import reads, as texts. A site's sheet may carry columns of its own; nothing relies
-- on a key of it.
CREATE TABLE IF NOT EXISTS `0_Mega` (
  accounthead VARCHAR(255),
  location VARCHAR(255),
  UnitCode VARCHAR(255),
  UnitHospital VARCHAR(255),
  SiteCode VARCHAR(255),
  Site VARCHAR(255),
  DeptCode VARCHAR(255),
  Department VARCHAR(255),
  FloorCode VARCHAR(255),
  Floor VARCHAR(255),
  Room VARCHAR(255),
  AssetCategoryCode VARCHAR(255),
  AssetCategory VARCHAR(255),
  ClassCode VARCHAR(255),
  AssetClass VARCHAR(255),
  TypeCode VARCHAR(255),
  AssetType VARCHAR(255)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- The earlier coding scheme's code list: named codes of four kinds ("Unit Code", "Floor Code",
-- "Room Code", "Asset Category"); units and categories are read by name by the older code forms.
-- AutoID is the form's own number (the largest plus one), unique so that two workstations cannot
-- store one.
CREATE TABLE IF NOT EXISTS fa_codes (
  AutoID INT NOT NULL,
  Name VARCHAR(250) DEFAULT NULL,
  Code VARCHAR(50) DEFAULT NULL,
  CodeType VARCHAR(50) DEFAULT NULL,
  Dsable INT(2) DEFAULT 0,
  Eby VARCHAR(50) DEFAULT NULL,
  Edate DATETIME DEFAULT NULL,
  UNIQUE KEY fa_codes_autoid (AutoID),
  KEY fa_codes_type_name (CodeType, Name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The earlier scheme's locations and departments under a unit (the unit's name as fa_codes lists it,
-- upper-cased), and its asset classes under a category; AutoID as in fa_codes.
CREATE TABLE IF NOT EXISTS fa_locationcodes (
  AutoID INT NOT NULL,
  Loc VARCHAR(250) DEFAULT NULL,
  UnitCode VARCHAR(50) DEFAULT NULL,
  Code VARCHAR(50) DEFAULT NULL,
  Dsable INT(2) DEFAULT 0,
  Eby VARCHAR(50) DEFAULT NULL,
  Edate DATETIME DEFAULT NULL,
  UNIQUE KEY fa_locationcodes_autoid (AutoID),
  KEY fa_locationcodes_unit_loc (UnitCode, Loc)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS FA_Department (
  AutoID INT NOT NULL,
  Loc VARCHAR(250) DEFAULT NULL,
  UnitCode VARCHAR(50) DEFAULT NULL,
  Code VARCHAR(50) DEFAULT NULL,
  Dsable INT(2) DEFAULT 0,
  Eby VARCHAR(50) DEFAULT NULL,
  Edate DATETIME DEFAULT NULL,
  UNIQUE KEY fa_department_autoid (AutoID),
  KEY fa_department_unit_loc (UnitCode, Loc)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS fa_assetclass (
  AutoID INT NOT NULL,
  Clas VARCHAR(250) DEFAULT NULL,
  Code VARCHAR(50) DEFAULT NULL,
  Catagory VARCHAR(50) DEFAULT NULL,
  Dsable INT(2) DEFAULT 0,
  Eby VARCHAR(50) DEFAULT NULL,
  Edate DATETIME DEFAULT NULL,
  UNIQUE KEY fa_assetclass_autoid (AutoID),
  KEY fa_assetclass_category_clas (Catagory, Clas)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
