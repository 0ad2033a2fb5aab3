/*
 * Lists employees with their person's name, manager's name, department and an active word, either
 * all of them or only the active ones, as the check box says. New, edit, delete and the check box
 * each rebuild the whole list from that check box's current state. The hidden id column gives edit
 * and delete the employee of the current row, and the editor opens with 0 for a new employee.
 */
#include "partners/frmEmployeesView.h"
#include "ui_frmEmployeesView.h"

#include "core/widgets/columnroom.h"
#include "core/system/globals.h"
#include "core/widgets/listdialog.h"
#include "core/widgets/screenfit.h"
#include "partners/frmEmployees.h"

#include <QSqlQueryModel>

namespace {
// EmployeeId is column 0 of the query; it is hidden and headers start after it.
const int colEmployeeId = 0;
// Counting the hidden id as 0: Name 1, Job Title 2, Manager Name 3, Department 4, SIN 5, Birth
// Date 6, Hire Date 7, Termination Date 8, Pay Periods By Year 9, Annual Salary 10.
const int colAnnualSalary = 10;
}

frmEmployeesView::frmEmployeesView(QWidget *parent) : QDialog(parent), ui(new Ui::frmEmployeesView)
{
    ui->setupUi(this);
    // The date display is set up before the first load fills the table.
    ListDialog::showDatesInDateFormat(ui->tblEmployees);
    loadEmployees(ui->chkShowInactive->isChecked());
    ColumnRoom::openWideEnoughFor(this, ui->tblEmployees);
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    if (rightToLeft)
        setLayoutDirection(Qt::RightToLeft);
}

frmEmployeesView::~frmEmployeesView()
{
    delete ui;
}

void frmEmployeesView::loadEmployees(bool showInactive)
{
    // Inner join on the person: an employee without a person has no name to list.
    QString sql = QStringLiteral(
        "select `employees`.EmployeeId, persons.PersonName as 'Name', `employees`.JobTitle as 'Job Title', "
        "managerPersons.PersonName as 'Manager Name', departments.Department, `employees`.SIN, "
        "`employees`.BirthDate as 'Birth Date', `employees`.HireDate as 'Hire Date', "
        "`employees`.TerminationDate as 'Termination Date', "
        "`employees`.PayPeriodsByYear as `Pay Periods By Year`, `employees`.AnnualSalary as 'Annual Salary', "
        "`employees`.BankAccountNo as 'Bank Account No.', "
        "cast(case when `employees`.IsActive = 1 then :true when `employees`.IsActive = 0 then :false end as char(45)) "
        "as 'Active', "
        "`employees`.Notes "
        "from `employees` inner join persons on persons.PersonId = `employees`.EmployeePersonId "
        "left join Employees managers on managers.EmployeeId = `employees`.ManagerId "
        "left join persons managerPersons on managerPersons.PersonId = managers.EmployeePersonId "
        "left join departments on departments.DepartmentId = `employees`.DepartmentId");
    // The left joins keep an employee without a manager or department, with those cells empty. The
    // active filter is simply appended, as the statement has no other where clause. An IsActive
    // that is neither 1 nor 0 matches no case branch, so its Active cell is NULL; the :true and
    // :false words come from the values handed to replaceModel.
    if (!showInactive)
        sql += QStringLiteral(" where `employees`.IsActive = 1");
    // DECIMAL salaries as the server's exact text, with their two decimals.
    QSqlQueryModel *employees =
        ListDialog::replaceModel(ui->tblEmployees, model, sql, ListDialog::flagWords(), QSql::HighPrecision);
    // Thirteen headers for query columns 1 to 13, from Name through Notes.
    const QStringList headers{tr("Name"),         tr("Job Title"),          tr("Manager Name"),
                              tr("Department"),   tr("SIN"),                tr("Birth Date"),
                              tr("Hire Date"),    tr("Termination Date"),   tr("Pay Periods By Year"),
                              tr("Annual Salary"), tr("Bank Account No."), tr("Active"),
                              tr("Notes")};
    for (int i = 0; i < headers.size(); ++i)
        employees->setHeaderData(colEmployeeId + 1 + i, Qt::Horizontal, headers.at(i));
    ui->tblEmployees->hideColumn(colEmployeeId);
    // colAnnualSalary is column 10 and colEmployeeId + 1 is the Name column.
    ColumnRoom::fit(ui->tblEmployees, {colAnnualSalary}, {colEmployeeId + 1});
}

void frmEmployeesView::on_chkShowInactive_stateChanged(int /*state*/)
{
    // Reloads with the box's new state so the list follows it at once.
    loadEmployees(ui->chkShowInactive->isChecked());
}

void frmEmployeesView::on_btnDelete_clicked()
{
    const QVariant id =
        ListDialog::currentValueOrTell(this, ui->tblEmployees, colEmployeeId, msgSelectItemToDelete);
    if (!id.isValid())
        return;
    // The employee's characteristics go with it: their foreign key cascades.
    if (ListDialog::confirmAndDelete(this, ListDialog::deleteQuestion(), QStringLiteral("DELETE FROM employees WHERE employeeId = :id"),
                                     id.toInt()))
        loadEmployees(ui->chkShowInactive->isChecked());
}

void frmEmployeesView::on_btnEdit_clicked()
{
    const QVariant id = ListDialog::currentValueOrTell(this, ui->tblEmployees, colEmployeeId, msgSelectItemToEdit);
    if (!id.isValid())
        return;
    // The editor opens on the selected employee; 0 would open it for a new one.
    frmEmployees editor(nullptr, id.toInt());
    ScreenFit::exec(editor);
    // Rebuilt whether or not the editor saved, keeping the inactive choice.
    loadEmployees(ui->chkShowInactive->isChecked());
}

void frmEmployeesView::on_btnNew_clicked()
{
    frmEmployees editor(nullptr, 0);
    ScreenFit::exec(editor);
    // Reloads with the current check box state, so a new inactive employee appears only when
    // inactive ones are shown.
    loadEmployees(ui->chkShowInactive->isChecked());
}
