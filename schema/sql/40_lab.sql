-- Laboratory definitions, samples and results.

-- Printed lines (parameters) of a test, named by the test's service name. TestID is the parameter's
-- key, the highest plus one (0 first); a new row is listed at once (dsable 0).
CREATE TABLE IF NOT EXISTS lab_Parameters (
  TestID INT NOT NULL,
  PARTICULARS VARCHAR(500),
  SericeID INT,
  Service VARCHAR(200),
  Eby VARCHAR(50),
  Bold INT DEFAULT 0,
  PartHeadNo DOUBLE,
  PartHead VARCHAR(200),
  PartType VARCHAR(50),
  Results VARCHAR(500),
  UNITS VARCHAR(150),
  SUPERSCRIPT VARCHAR(20),
  MALE VARCHAR(500),
  FEMALE VARCHAR(500),
  Children VARCHAR(500),
  Newborn VARCHAR(500),
  Remarks VARCHAR(500),
  YN VARCHAR(10),
  ComboID INT,
  TestNoNew INT,
  dsable INT DEFAULT 0,
  Priority DOUBLE,
  PriorityHead DOUBLE,
  Heading VARCHAR(200),
  HeadingNo DOUBLE,
  ReferRngOnNxtLine INT(1) DEFAULT 0,
  LabReceptionPrint INT(1),
  HPerCalc INT(1),
  PRIMARY KEY (TestID),
  KEY (Service),
  KEY (SericeID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Coded result values: one row per value, under the number of its list (CombID, 0 to 100). ID is the
-- highest plus one (0 first), so the key refuses a number another workstation took meanwhile.
CREATE TABLE IF NOT EXISTS Lab_Combo (
  ID INT NOT NULL,
  CombID INT,
  Description VARCHAR(150),
  Dsable INT DEFAULT 0,
  Eby VARCHAR(50),
  Edate DATETIME,
  PRIMARY KEY (ID),
  KEY (CombID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Units the test parameters carry (by their text, not by ID).
CREATE TABLE IF NOT EXISTS lab_units (
  ID INT NOT NULL,
  units VARCHAR(150),
  Dsable INT DEFAULT 0,
  Eby VARCHAR(50),
  Edate DATETIME,
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Reference ranges of a parameter within a test, found by the parameter's and the test's names (Par,
-- Test) and the sex; any number of age bands per sex. Rows are never updated, only added and deleted.
-- Par is as wide as the parameter's name, so every parameter can get ranges.
CREATE TABLE IF NOT EXISTS lab_parameters_ref (
  AutoID INT NOT NULL AUTO_INCREMENT,
  ParID VARCHAR(50),
  Par VARCHAR(500),
  AFrm VARCHAR(50),
  ATo VARCHAR(50),
  Sex VARCHAR(50),
  ValH VARCHAR(50),
  ValL VARCHAR(50),
  FlgH VARCHAR(50),
  FlgL VARCHAR(50),
  PlH VARCHAR(50),
  PlL VARCHAR(50),
  eby VARCHAR(50),
  Edate DATETIME,
  dsable INT DEFAULT 0,
  AgeIn VARCHAR(10),
  Kit VARCHAR(50),
  TestCode VARCHAR(50),
  Test VARCHAR(200),
  PRIMARY KEY (AutoID),
  KEY (Par, Test, Sex),
  KEY (Test)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Values of the laboratory attribute lists, by category.
CREATE TABLE IF NOT EXISTS Lab_TestSpec (
  ItemID INT NOT NULL,
  ItemType VARCHAR(150),
  Catgory VARCHAR(50),
  Dsable SMALLINT DEFAULT 0,
  EmergencySlip SMALLINT DEFAULT 0,
  Eby VARCHAR(50),
  Edate DATETIME,
  PRIMARY KEY (ItemID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The laboratory's test groups: the shape of Lab_TestSpec without a category. An insert leaves
-- Dsable to its default, 0 (in use).
CREATE TABLE IF NOT EXISTS ItemTypes (
  ItemID INT NOT NULL,
  ItemType VARCHAR(150),
  Dsable SMALLINT DEFAULT 0,
  EmergencySlip SMALLINT DEFAULT 0,
  Eby VARCHAR(50),
  Edate DATETIME,
  PRIMARY KEY (ItemID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Named laboratory list entries by kind; the culture reports' organisms are DType 'Organism'.
-- A NULL Dsable counts as in use.
CREATE TABLE IF NOT EXISTS Lab_List (
  ID INT NOT NULL AUTO_INCREMENT,
  Descrp VARCHAR(250),
  DType VARCHAR(50),
  Dsable INT DEFAULT 0,
  Eby VARCHAR(50),
  Edate DATETIME,
  PRIMARY KEY (ID),
  KEY (DType)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Antibiotics, each under the name of its organism (empty when none was chosen).
CREATE TABLE IF NOT EXISTS lab_antibio (
  SrNo INT NOT NULL,
  Antib VARCHAR(250),
  OrgName VARCHAR(250),
  Dsable INT DEFAULT 0,
  Eby VARCHAR(50),
  Edate DATETIME,
  PRIMARY KEY (SrNo),
  KEY (OrgName)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Test groups and sub groups, filled outside the program.
CREATE TABLE IF NOT EXISTS lab_grptst (
  GrpID INT NOT NULL AUTO_INCREMENT,
  GroupType VARCHAR(50),
  ItemType VARCHAR(100),
  PRIMARY KEY (GrpID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Sampled tests, one row per test; the rows of one sample save share its laboratory number (no key:
-- a test billed twice on one token gives two rows). The test by its service name, the ward by its name.
CREATE TABLE IF NOT EXISTS LAB_SAMPLES (
  LabNo INT,
  BILLNO INT,
  InOutDoor VARCHAR(20),
  Patinfo VARCHAR(200),
  sRnO INT,
  Testd VARCHAR(200),
  Required VARCHAR(150),
  Doned INT,
  Eby VARCHAR(50),
  Edate DATETIME,
  Status VARCHAR(50),
  sWard VARCHAR(200),
  PatDet VARCHAR(200),
  PatName VARCHAR(200),
  AGE VARCHAR(50),
  sex VARCHAR(20),
  KEY (LabNo),
  KEY (BILLNO),
  KEY (Testd),
  KEY (sWard)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Result lines of a laboratory report; the service name is kept three times. Columns a save leaves
-- out read as '' or 0, as the report query and the result entry read them; A to D are the culture
-- pivot's, NULL until it writes them.
CREATE TABLE IF NOT EXISTS Lab_ReportDetail (
  Test VARCHAR(200) DEFAULT '',
  ServceName VARCHAR(200) DEFAULT '',
  Service VARCHAR(200) DEFAULT '',
  ReportID INT,
  PartHead VARCHAR(200) DEFAULT '',
  Particular VARCHAR(500) DEFAULT '',
  Results TEXT DEFAULT '',
  Male VARCHAR(200) DEFAULT '',
  Female VARCHAR(200) DEFAULT '',
  CombID INT DEFAULT 0,
  TestID INT DEFAULT 0,
  ServicID INT DEFAULT 0,
  PartHeadNo VARCHAR(20) DEFAULT '0',
  UNITS VARCHAR(100) DEFAULT '',
  SUPERSCRIPT INT DEFAULT 0,
  Children VARCHAR(200) DEFAULT '',
  SericeID INT DEFAULT 0,
  Priority DOUBLE DEFAULT 0,
  RefValID INT DEFAULT 0,
  LowVal VARCHAR(50) DEFAULT '',
  HighVal VARCHAR(50) DEFAULT '',
  Specipmen VARCHAR(200) DEFAULT '',
  CultureReport TEXT DEFAULT '',
  OrganNo INT DEFAULT 0,
  OrgType VARCHAR(200) DEFAULT '',
  Antibio VARCHAR(200) DEFAULT '',
  AntiSR VARCHAR(20) DEFAULT '',
  O1 VARCHAR(50) DEFAULT '',
  O2 VARCHAR(50) DEFAULT '',
  O3 VARCHAR(50) DEFAULT '',
  O4 VARCHAR(50) DEFAULT '',
  RemarksTest TEXT DEFAULT '',
  HighLow VARCHAR(10) DEFAULT '',
  GramStain VARCHAR(500) DEFAULT '',
  ZNStain VARCHAR(500) DEFAULT '',
  SputumSamerForAFB VARCHAR(500) DEFAULT '',
  SpecipmenCollectFrom VARCHAR(200) DEFAULT '',
  HeadingNo INT(1) DEFAULT 0,
  Heading VARCHAR(200) DEFAULT '',
  LabNoLD DOUBLE(10,2) DEFAULT 0,
  Vid DOUBLE(10,2) DEFAULT 0,
  A VARCHAR(2),
  B VARCHAR(2),
  C VARCHAR(2),
  D VARCHAR(2),
  Value1 TEXT DEFAULT '',
  Value1ID VARCHAR(100) DEFAULT '',
  Value1Dated VARCHAR(100) DEFAULT '',
  Value2 TEXT DEFAULT '',
  Value2ID VARCHAR(100) DEFAULT '',
  Value2Dated VARCHAR(100) DEFAULT '',
  KEY (ReportID),
  -- No key on Test alone: the optimiser took it for the results list's join (thousands of lines a
  -- test) in place of the laboratory number's.
  KEY (LabNoLD, Test),
  KEY (ServceName),
  KEY (Service)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Laboratory report headers, one per test of a laboratory number. ReportID is numbered as the maximum
-- plus one, hence unique; the keys serve the look-ups by laboratory number (with the lines' service
-- name), by bill and by patient with the test.
CREATE TABLE IF NOT EXISTS lab_reportsmain (
  ReportID INT NOT NULL,
  LabNo INT DEFAULT 0,
  BillNo INT DEFAULT 0,
  InOutDoor VARCHAR(20) DEFAULT '',
  Patid INT DEFAULT 0,
  PatInfo VARCHAR(200) DEFAULT '',
  Eby VARCHAR(50) DEFAULT '',
  Edate DATETIME,
  Status VARCHAR(50) DEFAULT '',
  Source VARCHAR(50) DEFAULT '',
  Notes VARCHAR(5000) DEFAULT '',
  TestLM VARCHAR(200) DEFAULT '',
  sWard VARCHAR(200) DEFAULT '',
  PRIMARY KEY (ReportID),
  KEY (LabNo),
  KEY (BillNo),
  KEY (Patid, TestLM)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The version of a report written just before an update replaces it, one header per report; written,
-- never read back.
CREATE TABLE IF NOT EXISTS Lab_ReportsMain_copy (
  ReportID INT NOT NULL,
  LabNo INT DEFAULT 0,
  BillNo INT DEFAULT 0,
  InOutDoor VARCHAR(20) DEFAULT '',
  Patid INT DEFAULT 0,
  PatInfo VARCHAR(200) DEFAULT '',
  Eby VARCHAR(50) DEFAULT '',
  Edate DATETIME,
  Status VARCHAR(50) DEFAULT '',
  sWard VARCHAR(200) DEFAULT '',
  Test VARCHAR(200) DEFAULT '',
  PRIMARY KEY (ReportID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Its lines: the columns of a parameter line, in the order the copy writes them. The wide remarks are
-- text, as in Lab_ReportDetail: three varchar(5000) do not fit one utf8mb4 row.
CREATE TABLE IF NOT EXISTS Lab_ReportDetail_copy (
  ReportID INT,
  Test VARCHAR(200) DEFAULT '',
  PartHead VARCHAR(200) DEFAULT '',
  Particular VARCHAR(500) DEFAULT '',
  Results TEXT DEFAULT '',
  Male VARCHAR(200) DEFAULT '',
  Female VARCHAR(200) DEFAULT '',
  CombID INT DEFAULT 0,
  TestID INT DEFAULT 0,
  ServicID INT DEFAULT 0,
  ServceName VARCHAR(200) DEFAULT '',
  PartHeadNo VARCHAR(20) DEFAULT '0',
  UNITS VARCHAR(100) DEFAULT '',
  SUPERSCRIPT INT DEFAULT 0,
  Children VARCHAR(200) DEFAULT '',
  SericeID INT DEFAULT 0,
  Service VARCHAR(200) DEFAULT '',
  Priority DOUBLE DEFAULT 0,
  RefValID INT DEFAULT 0,
  LowVal VARCHAR(50) DEFAULT '',
  HighVal VARCHAR(50) DEFAULT '',
  RemarksTest TEXT DEFAULT '',
  HighLow VARCHAR(10) DEFAULT '',
  HeadingNo INT(1) DEFAULT 0,
  Heading VARCHAR(200) DEFAULT '',
  LabNoLD DOUBLE(10,2) DEFAULT 0,
  Vid DOUBLE(10,2) DEFAULT 0,
  Value1 TEXT DEFAULT '',
  Value1ID VARCHAR(100) DEFAULT '',
  Value1Dated VARCHAR(100) DEFAULT '',
  Value2 TEXT DEFAULT '',
  Value2ID VARCHAR(100) DEFAULT '',
  Value2Dated VARCHAR(100) DEFAULT '',
  A VARCHAR(2),
  B VARCHAR(2),
  C VARCHAR(2),
  D VARCHAR(2),
  KEY (ReportID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Laboratory stock vouchers. StKMnID is numbered as the maximum plus one; the key makes the second of
-- two workstations that took the same number fail (and its save roll back) instead of doubling it.
CREATE TABLE IF NOT EXISTS StkMain (
  StKMnID INT(11) NOT NULL,
  Dat DATETIME,
  StkTyp VARCHAR(50),
  Stus VARCHAR(50),
  PType VARCHAR(50),
  Party VARCHAR(250),
  Drvr VARCHAR(50),
  Vehc VARCHAR(50),
  Prchi VARCHAR(50),
  Remarks VARCHAR(250),
  Eby VARCHAR(50),
  Edate DATETIME,
  PONo DOUBLE,
  TransferTo VARCHAR(200),
  PRIMARY KEY (StKMnID),
  KEY (Party)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Lines of a laboratory stock voucher, by voucher (MainID) and line (SrNo).
CREATE TABLE IF NOT EXISTS StkDetail (
  MainID INT(11),
  SrNo INT(11),
  Descrp VARCHAR(250),
  Stock INT(11),
  Price INT(11),
  Qty INT(11),
  PurPrice DOUBLE(10,2),
  ItemID INT(10),
  UNIQUE KEY (MainID, SrNo),
  KEY (MainID),
  KEY (Descrp)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The laboratory's godowns, kept outside the program; the stock vouchers list those with dsable 0.
CREATE TABLE IF NOT EXISTS godown (
  GdID INT NOT NULL,
  GdName VARCHAR(100),
  dsable INT DEFAULT 0,
  PRIMARY KEY (GdID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
